/*
 * Packs an AssetFile into bytes and unpacks it again. A file is the magic, a version word, a
 * checksum word and a body, and the body is the record tree written depth first with no field
 * names or tags. Writer and Reader both take their field lists from transferFields, so the two
 * directions can't drift apart, and each turns a field into bytes or back by overload on its type.
 * Content is validated before it is written and after it is read.
 */
#include "platform/skeletal/AssetFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <fmt/format.h>
#include <zlib.h>

namespace mq::skeletal {

namespace {

constexpr std::string_view MAGIC = "MQAL";
constexpr std::uint32_t VERSION = 1;
constexpr std::size_t WORD_SIZE = 4;

// Covers the body alone, not the magic or the version.
std::uint32_t checksum(ByteView bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

/// The fields of every record in file order, for reading and writing alike.
template <class Stream, class Record> void transferFields(Stream& stream, Record& record)
{
    using Type = std::remove_const_t<Record>;
    // Const when writing, mutable when reading. A type that no branch names falls to the last one,
    // so a new record without these five fields fails to compile until it has its own branch.
    // Changing a list changes the file format, which VERSION stands for.
    auto& r = record;
    if constexpr (std::same_as<Type, AssetFile>)
        stream.fields(r.scale, r.skeleton, r.atlas);
    else if constexpr (std::same_as<Type, AtlasData>)
        stream.fields(r.width, r.height, r.regions, r.png);
    else if constexpr (std::same_as<Type, AtlasRegion>)
        stream.fields(r.name, r.x, r.y, r.width, r.height, r.trimLeft, r.trimTop, r.fullWidth, r.fullHeight);
    else if constexpr (std::same_as<Type, SkeletonData>)
        stream.fields(r.name, r.armatures);
    else if constexpr (std::same_as<Type, ArmatureData>)
        stream.fields(r.name, r.bones, r.slots, r.skin.slots, r.animations);
    else if constexpr (std::same_as<Type, BoneData>)
        stream.fields(r.name, r.transform);
    else if constexpr (std::same_as<Type, SlotData>)
        stream.fields(r.name, r.parent, r.displayIndex, r.additive);
    else if constexpr (std::same_as<Type, DisplayData>)
        stream.fields(r.name, r.kind, r.pivot.x, r.pivot.y, r.transform);
    else if constexpr (std::same_as<Type, AnimationData>)
        stream.fields(r.name, r.duration, r.playTimes, r.boneTimelines, r.slotTimelines, r.events);
    else if constexpr (std::same_as<Type, BoneTimeline> || std::same_as<Type, SlotTimeline>)
        stream.fields(r.name, r.frames);
    else if constexpr (std::same_as<Type, BoneFrame>)
        stream.fields(r.duration, r.global, r.easing);
    else if constexpr (std::same_as<Type, SlotFrame>)
        stream.fields(r.duration, r.displayIndex, r.alpha, r.easing);
    else if constexpr (std::same_as<Type, FrameEventData>)
        stream.fields(r.time, r.label);
    else
        stream.fields(r.x, r.y, r.rotation, r.scaleX, r.scaleY);
}

class Writer {
public:
    Bytes bytes;

    // The comma fold runs from left to right, which makes the argument order the file order.
    template <class... Fields> void fields(const Fields&... values) { (write(values), ...); }

    // Lowest byte first on every machine: 1 becomes 01 00 00 00.
    void word(std::uint32_t value)
    {
        for (std::size_t i = 0; i < WORD_SIZE; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    }

private:
    void write(int value)
    {
        // Moves the sign into the lowest bit, so that small negative numbers stay short too: 1
        // becomes 2, and -3 becomes 5.
        auto rest = static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31);
        // Seven bits a byte, lowest first, with the top bit set while more follow: 300 is folded
        // to 600 and stored as D8 04.
        for (; rest >= 0x80; rest >>= 7)
            bytes.push_back(static_cast<std::uint8_t>(rest | 0x80));
        bytes.push_back(static_cast<std::uint8_t>(rest));
    }

    void write(double value)
    {
        // Stored in single precision, so a value may come back slightly rounded. The check follows
        // the narrowing in order to catch a double too large for a float, such as 1e39.
        const auto stored = static_cast<float>(value);
        if (!std::isfinite(stored))
            throw AssetError("a number is not finite");
        word(std::bit_cast<std::uint32_t>(stored));
    }

    void write(bool value) { write(static_cast<int>(value)); }
    void write(Easing value) { write(static_cast<int>(value)); }
    void write(DisplayKind value) { write(static_cast<int>(value)); }
    void write(const std::string& text) { block(asBytes(text)); }
    void write(const Bytes& data) { block(data); }

    // A flag, then the number only if there is one; an absent value takes a single byte.
    void write(const std::optional<double>& value)
    {
        write(value.has_value());
        if (value)
            write(*value);
    }

    template <class Item> void write(const std::vector<Item>& items)
    {
        write(static_cast<int>(items.size()));
        for (const Item& item : items)
            write(item);
    }

    // Takes the types that no overload above fits better, and goes back through fields for what is
    // nested. A number type without an overload, such as std::int64_t, would land here and not
    // compile.
    template <class Record> void write(const Record& record) { transferFields(*this, record); }

    void block(ByteView data)
    {
        write(static_cast<int>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
};

// Consumes a view from the front and copies none of it in advance, so the bytes must outlive the
// reader. Whatever it reads goes through take, the one place that checks for the end of the file.
class Reader {
public:
    explicit Reader(ByteView bytes) : _rest(bytes) {}

    template <class... Fields> void fields(Fields&... values) { (read(values), ...); }

    ByteView rest() const { return _rest; }

    ByteView take(std::size_t count)
    {
        if (count > _rest.size())
            throw AssetError("the file is truncated");
        const ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint32_t word()
    {
        const ByteView bytes = take(WORD_SIZE);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < WORD_SIZE; ++i)
            value |= static_cast<std::uint32_t>(bytes[i]) << 8 * i;
        return value;
    }

private:
    int integer()
    {
        std::uint32_t folded = 0;
        // Five bytes at most, at shifts 0 to 28; a fifth that still announces another is refused.
        for (int shift = 0; shift < 32; shift += 7) {
            const std::uint32_t byte = take(1)[0];
            folded |= (byte & 0x7F) << shift;
            if (byte < 0x80)
                return static_cast<int>(folded >> 1) ^ -static_cast<int>(folded & 1);
        }
        throw AssetError("an integer is too long");
    }

    template <class Choice> Choice choice(Choice last)
    {
        // Accepts 0 up to `last`, so callers must pass the last enumerator. One added behind it
        // would be refused until it is named there, and reordering them changes what existing
        // files mean.
        const int value = integer();
        if (value < 0 || value > static_cast<int>(last))
            throw AssetError(fmt::format("unknown choice {}", value));
        return static_cast<Choice>(value);
    }

    // A negative length turns into a huge unsigned one, which take refuses as truncated.
    ByteView block() { return take(static_cast<std::size_t>(integer())); }

    void read(int& value) { value = integer(); }

    void read(double& value)
    {
        value = std::bit_cast<float>(word());
        if (!std::isfinite(value))
            throw AssetError("a number is not finite");
    }

    void read(bool& value) { value = choice(true); }
    void read(Easing& value) { value = choice(Easing::InOut); }
    void read(DisplayKind& value) { value = choice(DisplayKind::Armature); }
    void read(std::string& text) { text = asText(block()); }

    void read(Bytes& data)
    {
        const ByteView bytes = block();
        data.assign(bytes.begin(), bytes.end());
    }

    void read(std::optional<double>& value)
    {
        // Without the flag the value stays as it was, empty in a fresh record.
        if (choice(true))
            read(value.emplace());
    }

    /// Grows item by item, so that a false count runs out of file before it runs out of memory. The library keeps
    /// what it reads for as long as it lives, so the room that growing left over is given back.
    template <class Item> void read(std::vector<Item>& items)
    {
        for (int count = integer(); count > 0; --count)
            read(items.emplace_back());
        items.shrink_to_fit();
    }

    template <class Record> void read(Record& record) { transferFields(*this, record); }

    ByteView _rest;
};

AssetFile readChecked(ByteView bytes)
{
    Reader reader(bytes);
    if (asText(reader.take(MAGIC.size())) != MAGIC)
        throw AssetError("this is not an asset library");
    // Compared before the checksum, so that a file of another version is reported as that and not
    // as corrupt.
    if (const std::uint32_t version = reader.word(); version != VERSION)
        throw AssetError(fmt::format("unknown version {}", version));
    // Reading the expected value first leaves exactly the body in rest().
    if (const std::uint32_t expected = reader.word(); expected != checksum(reader.rest()))
        throw AssetError("the file is truncated or corrupt");

    AssetFile file;
    reader.fields(file);
    // A matching checksum only shows that the bytes are those that were written, not that names
    // and indices lead somewhere.
    validateAssetFile(file);
    return file;
}

} // namespace

Bytes writeAssetFile(const AssetFile& file)
{
    validateAssetFile(file);
    // Built on its own first, since its checksum stands ahead of it in the file.
    Writer body;
    body.fields(file);

    // The magic goes in without a length, as the reader takes exactly that many bytes.
    Writer whole{toBytes(MAGIC)};
    whole.word(VERSION);
    whole.word(checksum(body.bytes));
    whole.bytes.insert(whole.bytes.end(), body.bytes.begin(), body.bytes.end());
    // A member of a local is not moved implicitly; without the move all the bytes would be copied.
    return std::move(whole.bytes);
}

AssetFile readAssetFile(ByteView bytes, std::string_view source)
{
    try {
        return readChecked(bytes);
    } catch (const AssetError& error) {
        // Only an AssetError gets the source put in front; other exceptions, such as running out
        // of memory, pass unchanged.
        throw AssetError(fmt::format("Can't read asset library {}: {}", source, error.what()));
    }
}

} // namespace mq::skeletal
