#pragma once

// While one lives, the top-level windows made get a plain raster surface.
// Every other window is made ready for OpenGL, which web views draw with:
// the first such window loads the OpenGL libraries and driver. Windows that
// never hold web content, made within a scope, load none of them, so that
// cost waits for the first window that may need it.
// GUI thread only.
class RasterWindowScope
{
public:
    RasterWindowScope();
    ~RasterWindowScope();
    RasterWindowScope(const RasterWindowScope &) = delete;
    RasterWindowScope &operator=(const RasterWindowScope &) = delete;

private:
    bool was_forced_;
};
