// The RTF reader on arbitrary bytes, and the writer on whatever it read.
#include "foundation/RichText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RichDoc doc = LeRtf(bytes);
    const RichDoc again = LeRtf(EscreveRtf(doc));
    if (again.plainText() != doc.plainText()) __builtin_trap();
    return 0;
}
