#pragma once

#include "platform/gpu/Mesh.h"

namespace mq::gpu {

class RenderTexture;

/// Walks display objects and hands their quads to the GPU, carrying transform, alpha, mask and filter down the tree.
class Painter {
public:
    /// Draws an object, unless it is hidden, as a child of the one being drawn.
    void drawObject(DisplayObject& object);
    /// The same under `matrix` in place of the object's own transform.
    void drawObject(DisplayObject& object, const Matrix& matrix, double alpha = 1);
    /// Draws quads in the current space, with the mesh's texture and style.
    void drawQuads(const Mesh& mesh, std::span<const MeshQuad> quads);
    /// Draws what has been waiting for that layer.
    void drawLayer(const RenderLayer& layer);

    /// One pass over a window of that size, which starts black.
    void paintWindow(int width, int height, const Handler<Painter&>& drawing);
    /// One pass over what the texture already holds.
    void paintTexture(RenderTexture& texture, const Handler<Painter&>& drawing);
    /// For this pass, only render layers below `top` defer their objects.
    void limitLayersTo(const DisplayObject& top) { _layerScope = &top; }

    /// Notes memory that drawing reads first from a place that the pass before may not have had in the cache: an
    /// object, the list of a container's children, a texture. A pass over the window asks for what the pass before it
    /// read there, a little ahead of its own walk, as a crowd's objects lie far apart and a walk that waits for each
    /// of them in turn spends more time waiting than drawing. Asking only hints: an address that has gone since is
    /// never read.
    void noteRead(const void* start, std::size_t bytes)
    {
        if (_predicts)
            predictFrom(start, bytes);
    }

    /// While any pass runs, keeps an object that leaves the tree alive until the last pass ends: what a pass draws
    /// may take it out, and nothing holds it but its parent.
    static void keepUntilPassEnds(const Ref<DisplayObject>& object);

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        /// In the target's pixels.
        Rectangle clip;
        /// An index into _filters, or -1.
        int filter = -1;
        BlendMode blendMode = BlendMode::Normal;
    };

    struct Deferred {
        const RenderLayer* layer;
        Ref<DisplayObject> object;
        State state;
    };

    struct Read {
        const char* start;
        std::size_t bytes;
    };

    void runPass(int width, int height, const Handler<Painter&>& drawing);
    void predictFrom(const void* start, std::size_t bytes);
    /// Draws an object that is visible.
    void drawShown(DisplayObject& object, const Matrix& matrix, double alpha);
    bool isStillToCome(const RenderLayer& layer) const;
    /// The index of `inner` followed by the filter with index `outer`.
    int addFilter(const ColorMatrix& inner, int outer);

    State _state;
    std::vector<ColorMatrix> _filters;
    std::vector<Deferred> _deferred;
    std::vector<const RenderLayer*> _drawnLayers;
    const DisplayObject* _layerScope = nullptr;
    /// Of this pass over the window, and of the one before.
    std::vector<Read> _reads;
    std::vector<Read> _readsBefore;
    bool _predicts = false;
};

} // namespace mq::gpu
