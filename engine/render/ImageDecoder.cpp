/*
 * Holds the one decoder pointer of the process, which is never null, so Current can dereference it
 * without a check.
 */
#include "engine/render/ImageDecoder.h"

#include "engine/render/NullImageDecoder.h"

namespace engine {
namespace {

const NullImageDecoder g_nullDecoder;
const ImageDecoder* g_decoder = &g_nullDecoder;

}  // namespace

const ImageDecoder& ImageDecoder::Current() {
    return *g_decoder;
}

void ImageDecoder::Install(const ImageDecoder* decoder) {
    g_decoder = decoder ? decoder : &g_nullDecoder;
}

}  // namespace engine
