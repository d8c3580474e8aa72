/*
 * Chooses between a process that loads an address as a DisplayLoader and one that keeps its raw
 * bytes. Each process names its loader in createLoader(), and its other two overrides work on what
 * that loader yields, so the three have to be changed together. AdvancedURLLoadProcessFactory
 * takes the one type that its base class refuses and leaves the others to it.
 */
#include "util/content/loader/loadProcessFactory/URLLoadProcessFactories.h"

#include "util/content/loader/ContentFactory.h"
#include "util/content/loader/loadProcess/BaseURLLoadProcess.h"
#include "util/content/loader/loadProcess/URLLoaders.h"

namespace mq {

namespace {

// A request joins the process of its address whatever kind that is, so each kind has to refuse the other's types.

class GraphicURLLoadProcess final : public content::BaseURLLoadProcess {
public:
    using BaseURLLoadProcess::BaseURLLoadProcess;

private:
    Ref<content::BaseURLLoader> createLoader() const override { return create<content::GraphicContentURLLoader>(); }

    bool checkIsValidContent(const LoadedContent& loaded, RequestType type) const override
    {
        // The type is compared first, so ContentFactory is not asked about an external library.
        // std::get throws when `loaded` holds anything but a DisplayLoader, an ErrorProxy for
        // instance.
        return type != RequestType::EXTERNAL_ASSET_LIBRARY &&
               ContentFactory::testLoaderContentIsValidForType(std::get<Ref<DisplayLoader>>(loaded), type);
    }

    LoadedContent extractContentFromLoader(const LoadedContent& loaded, RequestType type) const override
    {
        return ContentFactory::getContentFromLoader(std::get<Ref<DisplayLoader>>(loaded), type);
    }
};

class BinaryURLLoadProcess final : public content::BaseURLLoadProcess {
public:
    using BaseURLLoadProcess::BaseURLLoadProcess;

private:
    Ref<content::BaseURLLoader> createLoader() const override { return create<content::BinaryContentURLLoader>(); }

    bool checkIsValidContent(const LoadedContent&, RequestType type) const override
    {
        return type == RequestType::EXTERNAL_ASSET_LIBRARY;
    }

    LoadedContent extractContentFromLoader(const LoadedContent& loaded, RequestType) const override { return loaded; }
};

} // namespace

Ref<content::BaseURLLoadProcess> DefaultURLLoadProcessFactory::createURLLoadProcess(RequestType type,
                                                                                    const std::string& url) const
{
    if (type == RequestType::EXTERNAL_ASSET_LIBRARY)
        throw Error("Unsupported content type!");
    return create<GraphicURLLoadProcess>(url);
}

Ref<content::BaseURLLoadProcess> AdvancedURLLoadProcessFactory::createURLLoadProcess(RequestType type,
                                                                                     const std::string& url) const
{
    // Has to come before the call of the base class, which throws for this type.
    if (type == RequestType::EXTERNAL_ASSET_LIBRARY)
        return create<BinaryURLLoadProcess>(url);
    return DefaultURLLoadProcessFactory::createURLLoadProcess(type, url);
}

} // namespace mq
