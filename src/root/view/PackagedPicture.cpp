/*
 * Reads a PNG file from the application folder, decodes it and wraps the pixels in a new bitmap.
 */
#include "root/view/PackagedPicture.h"

#include "platform/gpu/BitmapData.h"
#include "platform/storage/Files.h"

namespace mq::app {

Ref<vec::Bitmap> loadPackagedPicture(const std::string& fileName)
{
    const Bytes png = storage::readFile(storage::applicationFolder() / fileName);
    return create<vec::Bitmap>(create<gpu::BitmapData>(gpu::BitmapData::fromPng(png, fileName)));
}

} // namespace mq::app
