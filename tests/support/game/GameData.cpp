/*
 * Builds a library answer from the JSON files of the content folders and loads the libraries from
 * it. Each data file becomes a member named after the file, while the texts of all areas are
 * merged into one flat object under locale.client.
 */
#include "tests/support/game/GameData.h"

#include "app/AppSYS.h"
#include "app/locale/BaseLocale.h"
#include "game/lib/LibraryList.h"
#include "platform/core/Json.h"
#include "tests/support/Paths.h"

namespace mq::test {

namespace {

/// The JSON files of a content folder, by their names.
Value readFolder(const char* folder)
{
    Value files = Value::object();
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() / "content" / folder)) {
        if (file.path().extension() == ".json")
            files.set(file.path().stem().string(), parseJson(readFile(file.path())));
    }
    return files;
}

} // namespace

Value gameData()
{
    const Value areas = readFolder("texts");
    Value texts = Value::object();
    for (const auto& area : areas.members()) {
        for (const auto& [key, text] : area.value.members()) {
            // The merge drops the file names, so a key found twice would silently keep whichever
            // text came last in an unspecified directory order.
            if (texts.has(key))
                throw Error("The text " + key + " is in two files");
            texts.set(key, text);
        }
    }
    Value answer = readFolder("data");
    answer.set("locale", Value::object({{"client", texts}}));
    return answer;
}

void loadLibraries(const Value& answer)
{
    AppSYS::locale = create<app::BaseLocale>("ru");
    game::LibraryList().load(DataProxy(answer));
}

} // namespace mq::test
