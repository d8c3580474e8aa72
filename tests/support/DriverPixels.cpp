/*
 * Reads the levels of GL textures back into bitmaps, and needs a current GL context for it.
 * levelOf attaches one level to a framebuffer of its own and reads that; the other two functions
 * collect several levels through it.
 */
#include "tests/support/DriverPixels.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace mq::test {

using gpu::BitmapData;

BitmapData levelOf(unsigned texture, int level, int width, int height)
{
    // Put back at the end, so that the caller goes on drawing where it did.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    // Sides halve, rounding down, but never below 1: a 10 by 3 picture is 5 by 1 at level 1 and 2
    // by 1 at level 2.
    BitmapData pixels(std::max(1, width >> level), std::max(1, height >> level));
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

std::vector<BitmapData> reducedCopiesIn(unsigned texture, int width, int height, int count)
{
    std::vector<BitmapData> levels;
    // Ends after the single pixel: 4 by 2 gives 2 by 1 and 1 by 1, whatever `count` allows.
    for (int level = 1; level <= count && std::max(width >> (level - 1), height >> (level - 1)) > 1; ++level)
        levels.push_back(levelOf(texture, level, width, height));
    return levels;
}

std::vector<BitmapData> driversReducedCopies(const BitmapData& picture)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels());
    // Limits the driver to levels 1 and 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glGenerateMipmap(GL_TEXTURE_2D);
    std::vector<BitmapData> levels = reducedCopiesIn(texture, picture.width(), picture.height());
    glDeleteTextures(1, &texture);
    return levels;
}

} // namespace mq::test
