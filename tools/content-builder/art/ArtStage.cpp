/*
 * Turns each XML file below the art folder into a job, and each job into finished output files.
 * artJobs loads a source and wraps its later expansion and drawing in a closure. buildArt expands
 * the element and handles its children in parallel, a loose picture becoming a PNG and a library
 * going through buildLibrary. There the pictures and the fonts' glyph sheets end up in one atlas,
 * and the armatures are read last because they need the origins of those pictures.
 */
#include "art/ArtStage.h"

#include "art/Armature.h"
#include "art/Atlas.h"
#include "art/BitmapFont.h"
#include "language/Attributes.h"
#include "language/Expander.h"
#include "pipeline/Files.h"
#include "pipeline/Parallel.h"

namespace fs = std::filesystem;

namespace mq::builder {

namespace {

/// The library's file, and the description of each of its fonts.
std::vector<Output> buildLibrary(pugi::xml_node library)
{
    allowChildren(library, "picture font armature");
    const std::string path = textOf(library, "file");
    const double scale = numberOf(library, "scale", 1);

    const auto range = library.children("picture");
    const std::vector<pugi::xml_node> drawings(range.begin(), range.end());
    // The slots exist before the threads start and each thread fills just its own, so no lock is
    // needed and the pictures keep the order of the source.
    std::vector<Picture> pictures(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t index) { pictures[index] = drawPicture(drawings[index], scale); });

    std::vector<Output> outputs;
    for (const auto element : library.children("font")) {
        BitmapFont font = drawBitmapFont(element);
        // Only the glyph picture is moved out; the description is still intact for the next line.
        pictures.push_back(std::move(font.glyphs));
        outputs.push_back({textOf(element, "file"), font.description});
    }

    // Font sheets are in this list too, so a font's picture may not share its name with a drawn
    // one.
    Origins origins;
    for (const Picture& picture : pictures) {
        if (!origins.try_emplace(picture.name, picture.originX, picture.originY).second)
            throw std::runtime_error("the picture " + picture.name + " is drawn twice");
    }
    skeletal::AssetFile file{{fs::path(path).stem()}, packAtlas(pictures), scale};
    for (const auto element : library.children("armature"))
        file.skeleton.armatures.push_back(readArmature(element, origins));

    const Bytes bytes = skeletal::writeAssetFile(file);
    outputs.push_back({path, std::string(bytes.begin(), bytes.end())});
    return outputs;
}

std::vector<Output> buildArt(pugi::xml_node source)
{
    const pugi::xml_document art = expand(source);
    allowChildren(art, "library png");
    const std::vector<pugi::xml_node> elements(art.begin(), art.end());
    std::vector<std::vector<Output>> outputsOfElement(elements.size());
    parallelFor(elements.size(), [&](std::size_t index) {
        const pugi::xml_node element = elements[index];
        if (element.name() == std::string_view("library"))
            outputsOfElement[index] = buildLibrary(element);
        else
            outputsOfElement[index] = {{textOf(element, "name"), drawPicture(element).canvas.toPng()}};
    });

    std::vector<Output> outputs;
    for (auto& some : outputsOfElement)
        std::ranges::move(some, std::back_inserter(outputs));
    return outputs;
}

} // namespace

std::vector<Job> artJobs(const fs::path& sources)
{
    const fs::path folder = sources / "art";
    std::vector<Job> jobs;
    for (const fs::path file : listFiles(folder)) {
        if (file.extension() != ".xml")
            continue;
        const auto source = std::make_shared<pugi::xml_document>(loadSource(folder, file));
        // A pugixml node is only a handle into its document, so the closure holds the shared
        // document as well; without it the node would dangle by the time the job runs. A file with
        // no art element gives no job.
        if (const pugi::xml_node art = source->child("art"))
            jobs.push_back({("art" / file).replace_extension(), xmlText(art), [source, art] { return buildArt(art); }});
    }
    return jobs;
}

} // namespace mq::builder
