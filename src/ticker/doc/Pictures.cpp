#include "ticker/doc/Pictures.h"

#include <atomic>

namespace {

// Set once at start, before any document reads a file; documents read on worker threads too.
std::atomic<const PictureDecoder*> g_decoder{nullptr};

} // namespace

namespace pictures {

void UseDecoder(const PictureDecoder& decoder)
{
    g_decoder.store(&decoder);
}

PictureHandle Decode(const QString& path)
{
    const PictureDecoder* decoder = g_decoder.load();
    return decoder ? decoder->decode(path) : nullptr;
}

bool ReadsAsPicture(const QString& path)
{
    const PictureDecoder* decoder = g_decoder.load();
    return decoder && decoder->readsAsPicture(path);
}

} // namespace pictures
