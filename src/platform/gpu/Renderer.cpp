#include "platform/gpu/Renderer.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace mq::gpu {

namespace {

/// Whether the renderer, and with it a drawing context, has been made.
bool isRendererMade = false;

/// As many as 16-bit indices can address.
constexpr std::size_t MAX_QUADS = 16384;
/// The queue starts with room for this many and doubles when it needs more.
constexpr std::size_t QUADS_AT_FIRST = 1024;

/// How many waiting runs a quad may pass to reach one of its look, and how many quads it may be compared with on the
/// way. Both keep the cost of a quad small however crowded the frame is.
constexpr std::size_t LOOK_BACK = 64;
constexpr int OVERLAP_TESTS = 256;
/// The share of the target above which a quad keeps its run to one texture.
constexpr double LARGE_SHARE = 1.0 / 16;
/// In pixels around a quad's bounds: far more than the rounding of corners onto the rasteriser's grid, so that two
/// quads that are taken to be apart cannot reach one pixel.
constexpr double OVERLAP_MARGIN = 1.0 / 16;

/// A software renderer compiles its mipmap reduction anew for each combination of sides that are and are not powers of
/// two, which holds the frame that first shrinks such a picture by 60 to 100 ms. Reducing one small picture of each
/// kind in frames that have time to spare pays that before a screen switch needs it. Pictures whose sides are powers of
/// two are reduced without the driver (RootTexture), so they need none.
constexpr std::array<std::pair<int, int>, 3> MIPMAP_WARM_UPS = {{{4, 5}, {5, 4}, {5, 5}}};
/// A frame whose own work has taken the thread longer than this, of the 16.7 ms between frames, leaves the prepared
/// work to a later one: the pieces take tens of milliseconds each, and should not add up with a heavy frame's.
constexpr double SPARE_TIME_LIMIT = 6;
/// Textures handed to reduceAhead() are taken up in a frame that has spent less than this of the thread, and then for
/// as long as the budget by the wall clock. A driver's reduction waits for its own threads, which the thread's time
/// does not count: the first in a frame waits for them to finish drawing the frame, which the frame waits for anyway,
/// and the budget starts after it. Each further one takes a millisecond or a few.
constexpr double REDUCE_AHEAD_LIMIT = 10;
constexpr std::chrono::duration<double, std::milli> REDUCE_AHEAD_BUDGET{6};
/// Up to this many pixels a texture is taken for a label's own; a larger one is an atlas page or a picture.
constexpr int LARGEST_LABEL_PIXELS = 512 * 512;

template <class T> bool same(const std::optional<T>& held, const T* wanted)
{
    return wanted ? held == *wanted : !held;
}

template <class T> std::optional<T> copyOf(const T* value)
{
    return value ? std::optional(*value) : std::nullopt;
}

using Lanes = float __attribute__((vector_size(16)));

Lanes lanesOf(const std::array<float, 4>& values)
{
    Lanes lanes;
    std::memcpy(&lanes, values.data(), sizeof lanes);
    return lanes;
}

/// Whether two boxes share any point inside both. Side by side in lanes, as a quad may be compared with hundreds: the
/// four comparisons are made at once and without a branch each, which a crowd's boxes would keep mispredicting.
bool meet(const std::array<float, 4>& first, const std::array<float, 4>& second)
{
    const Lanes one = lanesOf(first);
    const Lanes other = lanesOf(second);
    // Left and top of each below right and bottom of the other.
    const Lanes starts = __builtin_shufflevector(one, other, 0, 1, 4, 5);
    const Lanes ends = __builtin_shufflevector(other, one, 2, 3, 6, 7);
    const auto below = starts < ends;
    return (below[0] & below[1] & below[2] & below[3]) != 0;
}

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    if (type == GL_SHORT)
        glVertexAttribIPointer(location, count, type, sizeof(Renderer::Vertex), bufferOffset(offset));
    else
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Renderer::Vertex),
                              bufferOffset(offset));
}

} // namespace

Renderer& Renderer::instance()
{
    static Renderer renderer;
    isRendererMade = true;
    return renderer;
}

void Renderer::flushIfMade()
{
    if (isRendererMade)
        instance().flush();
}

void Renderer::describeVertices()
{
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, mipmapLevel));
    static_assert(offsetof(Vertex, colorMatrix) == offsetof(Vertex, textureSlot) + sizeof(Vertex::textureSlot));
    describeAttribute(4, 2, GL_SHORT, offsetof(Vertex, textureSlot));
    describeAttribute(5, 4, GL_SHORT, offsetof(Vertex, pagePlace));
}

Renderer::Target Renderer::setTarget(const Target& target)
{
    flush();
    if (!_vertexArray)
        createBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (!target.texture)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.width, target.height);
    return std::exchange(_target, target);
}

void Renderer::clear(float alpha)
{
    flush();
    glDisable(GL_SCISSOR_TEST);
    _scissor.reset();
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    _target.isOpaque = alpha == 1;
}

BitmapData Renderer::readPixels()
{
    flush();
    BitmapData bitmap(_target.width, _target.height);
    glReadPixels(0, 0, _target.width, _target.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels());
    return bitmap;
}

Renderer::Vertex* Renderer::addQuad(const Look& look, int reducedLevel, const Rectangle& bounds)
{
    if (_quadCount == MAX_QUADS) {
        ++_batchBreaks[static_cast<std::size_t>(BatchBreak::Full)];
        flush();
    }
    const Rectangle covered = bounds.intersection(look.clip);
    const Box box{static_cast<float>(covered.x - OVERLAP_MARGIN), static_cast<float>(covered.y - OVERLAP_MARGIN),
                  static_cast<float>(covered.right() + OVERLAP_MARGIN),
                  static_cast<float>(covered.bottom() + OVERLAP_MARGIN)};
    const bool large = isLarge(box);
    Batch* batch = batchFor(look, box, large);
    const bool isNew = !batch;
    if (isNew) {
        // The latest run would have been found had it taken the quad, so it has a cause to tell.
        if (const auto cause = _batchCount > 0 ? breakBefore(_batches[_batchCount - 1], look, large) : std::nullopt)
            ++_batchBreaks[static_cast<std::size_t>(*cause)];
        batch = &beginBatch(look);
        batch->bounds = box;
    }
    const RunShape before{batch->textureCount, batch->colorMatrices.size(), batch->hasLargeQuad};
    batch->hasLargeQuad |= large;
    batch->bounds = {std::min(batch->bounds[0], box[0]), std::min(batch->bounds[1], box[1]),
                     std::max(batch->bounds[2], box[2]), std::max(batch->bounds[3], box[3])};
    batch->quads.push_back(static_cast<std::uint32_t>(_quadCount));
    const int slot = look.texture ? slotIn(*batch, look.texture) : 0;
    batch->reducedLevel[slot] = std::max(batch->reducedLevel[slot], static_cast<std::int8_t>(reducedLevel));
    const int matrix = look.colorMatrix ? matrixIn(*batch, *look.colorMatrix) : -1;
    if (isNew || before != RunShape{batch->textureCount, batch->colorMatrices.size(), batch->hasLargeQuad})
        noteChange(*batch, isNew);

    if (_queued.size() < 4 * (_quadCount + 1)) {
        _queued.resize(std::min(2 * _queued.size() + 4 * QUADS_AT_FIRST, 4 * MAX_QUADS));
        _indicesOf.resize(_queued.size() / 4);
    }
    addBox(*batch, box);
    _indicesOf[_quadCount] = {static_cast<std::int16_t>(slot), static_cast<std::int16_t>(matrix)};
    return &_queued[4 * _quadCount++];
}

bool Renderer::isLarge(const Box& box) const
{
    return (box[2] - box[0]) * (box[3] - box[1]) > LARGE_SHARE * _target.width * _target.height;
}

std::optional<Renderer::BatchBreak> Renderer::breakBefore(const Batch& batch, const Look& look, bool isLarge)
{
    const auto begin = batch.textures.begin();
    const bool hasTexture = std::find(begin, begin + batch.textureCount, look.texture) != begin + batch.textureCount;
    const bool sharesSlots = look.texture && batch.textureCount > 0 && !batch.distanceField && !look.distanceField &&
                             !isLarge && !batch.hasLargeQuad;
    if (!(hasTexture || (!look.texture && batch.textureCount == 0) ||
          (sharesSlots && batch.textureCount < ShaderProgram::TEXTURE_SLOTS)))
        return BatchBreak::Texture;
    if (batch.blendMode != look.blendMode)
        return BatchBreak::BlendMode;
    if (batch.clip != look.clip)
        return BatchBreak::Clip;
    if (look.colorMatrix && std::ssize(batch.colorMatrices) == ShaderProgram::COLOR_MATRICES &&
        std::ranges::find(batch.colorMatrices, *look.colorMatrix) == batch.colorMatrices.end())
        return BatchBreak::ColorMatrix;
    if (!same(batch.distanceField, look.distanceField))
        return BatchBreak::DistanceField;
    return std::nullopt;
}

Renderer::Batch* Renderer::batchFor(const Look& look, const Box& box, bool isLarge)
{
    int budget = OVERLAP_TESTS;
    const std::size_t reach = std::min(_batchCount, LOOK_BACK);
    // The earliest that it can reach: a quad that waits in a later run stands in the way of the quads after it that
    // would join an earlier one, as a card's picture in a row would, behind the next card's frame.
    Batch* earliest = nullptr;
    if (const std::uint64_t* takers = takersOf(look, isLarge)) {
        // What lies in a run matters only while an earlier run would take the quad.
        for (std::size_t back = 0; back < reach; ++back) {
            Batch& batch = _batches[_batchCount - 1 - back];
            if (*takers >> back & 1)
                earliest = &batch;
            if (back + 1 == LOOK_BACK || (*takers >> (back + 1)) == 0 || overlaps(batch, box, budget))
                return earliest;
        }
        return earliest;
    }
    for (std::size_t i = _batchCount; i > _batchCount - reach; --i) {
        Batch& batch = _batches[i - 1];
        if (!breakBefore(batch, look, isLarge))
            earliest = &batch;
        if (overlaps(batch, box, budget))
            return earliest;
    }
    return earliest;
}

const std::uint64_t* Renderer::takersOf(const Look& look, bool isLarge)
{
    // A colour matrix or a distance field is compared by value, which would cost what the list saves.
    if (look.colorMatrix || look.distanceField)
        return nullptr;
    const auto end = _takers.begin() + static_cast<std::ptrdiff_t>(_takerCount);
    const auto found = std::find_if(_takers.begin(), end, [&](const Takers& takers) {
        return takers.texture == look.texture && takers.blendMode == look.blendMode && takers.isLarge == isLarge &&
               takers.clip == look.clip;
    });
    if (found != end)
        return &found->runs;

    Takers& takers = _takerCount < _takers.size() ? _takers[_takerCount++] : _takers[_nextTaker++ % _takers.size()];
    takers = {look.texture, look.blendMode, look.clip, isLarge, 0};
    for (std::size_t back = 0; back < std::min(_batchCount, LOOK_BACK); ++back)
        takers.runs |= std::uint64_t{takes(_batches[_batchCount - 1 - back], takers)} << back;
    return &takers.runs;
}

bool Renderer::takes(const Batch& batch, const Takers& takers)
{
    return !breakBefore(batch, {takers.texture, takers.blendMode, takers.clip}, takers.isLarge);
}

void Renderer::noteChange(const Batch& batch, bool isNew)
{
    const auto back = static_cast<std::size_t>(&_batches[_batchCount - 1] - &batch);
    for (std::size_t i = 0; i < _takerCount; ++i) {
        std::uint64_t& runs = _takers[i].runs;
        if (isNew)
            runs <<= 1;
        if (back < LOOK_BACK)
            runs = (runs & ~(std::uint64_t{1} << back)) | std::uint64_t{takes(batch, _takers[i])} << back;
    }
}

/// True, to be safe, once the budget of tests is spent.
bool Renderer::overlaps(const Batch& batch, const Box& box, int& budget)
{
    if (!meet(box, batch.bounds))
        return false;
    const std::size_t count = batch.quads.size();
    const std::size_t tested = std::min(count, static_cast<std::size_t>(std::max(budget, 0)));
    if (meetsAny(box, batch.boxes, tested))
        return true;
    budget -= static_cast<int>(tested);
    return tested < count;
}

/// Every block is compared, without a branch on each: a quad seldom meets one.
bool Renderer::meetsAny(const Box& box, std::span<const FourBoxes> blocks, std::size_t count)
{
    using Mask = std::int32_t __attribute__((vector_size(16)));
    const Lanes left{box[0], box[0], box[0], box[0]};
    const Lanes top{box[1], box[1], box[1], box[1]};
    const Lanes right{box[2], box[2], box[2], box[2]};
    const Lanes bottom{box[3], box[3], box[3], box[3]};
    const auto meetings = [&](const FourBoxes& boxes) -> Mask {
        return (left < lanesOf(boxes.right)) & (top < lanesOf(boxes.bottom)) & (lanesOf(boxes.left) < right) &
               (lanesOf(boxes.top) < bottom);
    };
    // The block past a run's last box holds places that meet nothing, and a budget that ends within a block leaves
    // the run counted as met whatever the rest of the block holds.
    Mask met{};
    for (std::size_t block = 0; block < (count + 3) / 4; ++block)
        met |= meetings(blocks[block]);
    std::array<std::uint64_t, 2> halves{};
    std::memcpy(halves.data(), &met, sizeof met);
    return (halves[0] | halves[1]) != 0;
}

void Renderer::addBox(Batch& batch, const Box& box)
{
    // Called once the quad is counted among the batch's.
    const std::size_t index = batch.quads.size() - 1;
    if (index % 4 == 0) {
        constexpr float FAR = std::numeric_limits<float>::infinity();
        batch.boxes.push_back(
            {{FAR, FAR, FAR, FAR}, {FAR, FAR, FAR, FAR}, {-FAR, -FAR, -FAR, -FAR}, {-FAR, -FAR, -FAR, -FAR}});
    }
    FourBoxes& boxes = batch.boxes.back();
    const std::size_t lane = index % 4;
    boxes.left[lane] = box[0];
    boxes.top[lane] = box[1];
    boxes.right[lane] = box[2];
    boxes.bottom[lane] = box[3];
}

int Renderer::slotIn(Batch& batch, RootTexture* texture)
{
    for (int slot = 0; slot < batch.textureCount; ++slot)
        if (batch.textures[slot] == texture)
            return slot;
    batch.textures[batch.textureCount] = texture;
    batch.reducedLevel[batch.textureCount] = 0;
    return batch.textureCount++;
}

int Renderer::matrixIn(Batch& batch, const ColorMatrix& matrix)
{
    std::vector<ColorMatrix>& matrices = batch.colorMatrices;
    // The quads of one sprite follow each other, so the latest matrix is the likeliest.
    for (auto index = std::ssize(matrices) - 1; index >= 0; --index)
        if (matrices[index] == matrix)
            return static_cast<int>(index);
    matrices.push_back(matrix);
    return static_cast<int>(matrices.size()) - 1;
}

Renderer::Batch& Renderer::beginBatch(const Look& look)
{
    if (_batches.size() == _batchCount)
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.textureCount = 0;
    batch.hasLargeQuad = false;
    batch.blendMode = look.blendMode;
    batch.clip = look.clip;
    batch.distanceField = copyOf(look.distanceField);
    return batch;
}

void Renderer::flush()
{
    const std::size_t quads = std::exchange(_quadCount, 0);
    if (quads == 0)
        return;

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    sendVertices(quads);

    std::size_t firstQuad = 0;
    const std::size_t batches = std::exchange(_batchCount, 0);
    _takerCount = 0;
    for (std::size_t i = 0; i < batches; ++i) {
        Batch& batch = _batches[i];
        draw(batch, firstQuad);
        firstQuad += batch.quads.size();
        for (int slot = 0; slot < batch.textureCount; ++slot)
            batch.textures[slot].reset();
        batch.quads.clear();
        batch.boxes.clear();
        batch.colorMatrices.clear();
    }
}

void Renderer::handOver()
{
    // The driver's command thread takes up calls a batch at a time, and a frame's calls fit in one. A batch that was
    // never handed over is carried out on this thread by the next call that waits for the driver, the picture's
    // presentation among them: the whole frame's vertex work would land back here.
    glFlush();
}

void Renderer::sendVertices(std::size_t quads)
{
    // The buffer keeps its size from flush to flush and grows with the queue: a buffer given new storage of another
    // size at each flush costs the driver an allocation, fresh pages and a copy of every vertex. Mapped, the vertices
    // are written where the driver reads them.
    const std::size_t capacity = _queued.size() / 4;
    if (_bufferQuads < capacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(4 * capacity * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        _bufferQuads = capacity;
    }
    const auto bytes = static_cast<GLsizeiptr>(4 * quads * sizeof(Vertex));
    if (void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        writeInRunOrder(static_cast<Vertex*>(mapped));
        // False when the driver lost the contents meanwhile; they are sent again as a copy.
        if (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE)
            return;
    }
    _vertices.resize(4 * quads);
    writeInRunOrder(_vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertices.data());
}

void Renderer::writeInRunOrder(Vertex* vertices) const
{
    for (std::size_t i = 0; i < _batchCount; ++i) {
        for (const std::uint32_t quad : _batches[i].quads) {
            const std::array<std::int16_t, 2> indices = _indicesOf[quad];
            for (std::size_t corner = 0; corner < 4; ++corner) {
                Vertex& vertex = *vertices++;
                vertex = _queued[4 * static_cast<std::size_t>(quad) + corner];
                vertex.textureSlot = indices[0];
                vertex.colorMatrix = indices[1];
            }
        }
    }
}

void Renderer::draw(const Batch& batch, std::size_t firstQuad)
{
    bindTextures(batch);
    useProgram(batch);
    applyClip(batch.clip);
    applyBlendMode(batch.blendMode);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quads.size()), GL_UNSIGNED_SHORT,
                   bufferOffset(6 * firstQuad * sizeof(GLushort)));
    ++_drawCalls;
}

void Renderer::createBuffers()
{
    std::vector<GLushort> indices;
    indices.reserve(6 * MAX_QUADS);
    for (std::size_t quad = 0; quad < MAX_QUADS; ++quad)
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));

    glGenFramebuffers(1, &_framebuffer);
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);

    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeVertices();
    glDisable(GL_DITHER);
}

void Renderer::uploadWhenIdle(const Ref<RootTexture>& texture)
{
    // Without a window no frame is drawn, and none would take the queue's pieces.
    if (!runtime::Window::shown())
        return;
    std::erase_if(_idleUploads, [](const Weak<RootTexture>& waiting) { return !waiting; });
    _idleUploads.emplace_back(texture);
}

void Renderer::reduceAhead(const Ref<RootTexture>& texture)
{
    if (!runtime::Window::shown())
        return;
    std::erase_if(_reducedAhead, [](const ReducedAhead& waiting) { return !waiting.texture; });
    _reducedAhead.push_back({texture, runtime::frameNumber()});
}

void Renderer::reduceLabelsAhead(const DisplayObject& tree)
{
    // A picture on a shared page has a root that holds no pixels.
    if (const auto* mesh = dynamic_cast<const Mesh*>(&tree); mesh && mesh->texture() && !mesh->texture()->pagePlace()) {
        const Ref<RootTexture> texture(mesh->texture()->root());
        if (!texture->hasMipmaps() && texture->pixelWidth() * texture->pixelHeight() <= LARGEST_LABEL_PIXELS)
            reduceAhead(texture);
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&tree)) {
        for (const Ref<DisplayObject>& child : container->children())
            reduceLabelsAhead(*child);
    }
}

void Renderer::useSpareTime()
{
    if (!_allowsWarmUps || !runtime::Window::shown())
        return;
    reduceWaitingTextures();
    if (runtime::frameProcessorTime() > SPARE_TIME_LIMIT)
        return;
    if (_mipmapWarmUps < MIPMAP_WARM_UPS.size())
        return warmUpMipmaps(MIPMAP_WARM_UPS[_mipmapWarmUps++]);
    if (_shaderWarmUps.warmNext(*this))
        return;
    // Building a program makes the driver build its compiler's library of built-in functions, over 6 MB, and keep it
    // for the next. Programs are few, and most come with the warm-ups: past those, the next is built with a library
    // made anew, a few milliseconds.
    if (std::exchange(_holdsCompiler, false))
        return glReleaseShaderCompiler();
    while (!_idleUploads.empty()) {
        const Ref<RootTexture> texture = _idleUploads.front().lock();
        _idleUploads.pop_front();
        if (texture && texture->upload())
            return;
    }
}

void Renderer::reduceWaitingTextures()
{
    if (runtime::frameProcessorTime() >= REDUCE_AHEAD_LIMIT)
        return;
    std::optional<std::chrono::steady_clock::time_point> start;
    while (!_reducedAhead.empty() && _reducedAhead.front().frame < runtime::frameNumber() &&
           (!start || std::chrono::steady_clock::now() - *start < REDUCE_AHEAD_BUDGET)) {
        const Ref<RootTexture> texture = _reducedAhead.front().texture.lock();
        _reducedAhead.pop_front();
        if (!texture || texture->isDisposed() || texture->hasMipmaps())
            continue;
        texture->bind(RootTexture::LAST_REDUCED_LEVEL);
        if (!start)
            start = std::chrono::steady_clock::now();
    }
}

void Renderer::warmUpMipmaps(std::pair<int, int> size)
{
    Texture::empty(size.first, size.second)->bind(RootTexture::LAST_REDUCED_LEVEL);
}

void Renderer::bindTextures(const Batch& batch)
{
    for (int slot = batch.textureCount - 1; slot >= 0; --slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        batch.textures[slot]->bind(batch.reducedLevel[slot]);
    }
    // Uploads and everything else bind on the first unit.
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::useProgram(const Batch& batch)
{
    const bool textured = batch.textureCount > 0;
    const auto levels = std::span(batch.reducedLevel).first(batch.textureCount);
    // Powers of two, so that few programs serve every count.
    const ShaderFeatures features{
        .textures = textured ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(batch.textureCount))) : 0,
        .mipmapped = std::ranges::any_of(levels, [](std::int8_t level) { return level > 0; }),
        .colorMatrix = !batch.colorMatrices.empty(),
        .distanceField = textured && batch.distanceField,
        .intoTexture = _target.texture != 0,
        .pages = std::ranges::any_of(std::span(batch.textures).first(batch.textureCount),
                                     [](const Ref<RootTexture>& texture) { return texture->isSharedPage(); })};
    _shaderWarmUps.noteDrawn(
        {features, batch.blendMode, textured ? TextureKind::of(*batch.textures[0]) : TextureKind{}});
    const auto [built, isNew] = _programs.try_emplace(features, features);
    _holdsCompiler |= isNew;
    const ShaderProgram& program = built->second;
    program.use(_target.width, _target.height);
    if (features.colorMatrix)
        program.setColorMatrices(batch.colorMatrices);
    if (features.pages) {
        std::array<std::pair<int, int>, ShaderProgram::TEXTURE_SLOTS> sizes{};
        for (int slot = 0; slot < batch.textureCount; ++slot)
            sizes[slot] = {batch.textures[slot]->pixelWidth(), batch.textures[slot]->pixelHeight()};
        program.setTextureSizes(std::span(sizes).first(batch.textureCount));
    }
    if (features.distanceField)
        program.setDistanceField(*batch.distanceField, {batch.textures[0]->width(), batch.textures[0]->height()});
}

void Renderer::applyClip(const Rectangle& clip)
{
    const int left = trunc32(std::round(clip.x));
    const int top = trunc32(std::round(clip.y));
    const int right = trunc32(std::round(clip.right()));
    const int bottom = trunc32(std::round(clip.bottom()));
    // A window's rows count from the bottom.
    const ScissorBox box{left, _target.texture ? top : _target.height - bottom, right - left, bottom - top};
    if (_scissor == box)
        return;
    if (!_scissor)
        glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    _scissor = box;
}

void Renderer::applyBlendMode(BlendMode mode)
{
    if (_blendMode == mode)
        return;
    if (!_blendMode)
        glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, mode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    _blendMode = mode;
}

} // namespace mq::gpu
