// libFuzzer target for the save-file reader: any bytes at all must give a
// loaded record, one of the two header refusals or a refusal naming its line,
// and never a crash, a hang or a sanitizer report. What the reader accepts,
// the writer writes again, and that reads back as the same game.
#include "persistence/save_codec.h"

#include <cstdint>
#include <cstdlib>

using namespace bp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SaveDecoding d = decodeSave(bytes);
    switch (d.outcome) {
    case SaveDecoding::Outcome::Loaded: {
        const SaveEncoding e = encodeSave(d.record);
        // The only thing the writer may refuse of an accepted file: the last
        // copies of the names repeated into every line may make it too large.
        if (!e.ok) {
            if (e.line != 0) std::abort();
            break;
        }
        const SaveDecoding again = decodeSave(e.bytes);
        if (again.outcome != SaveDecoding::Outcome::Loaded || !(again.record == sealed(d.record))) std::abort();
        if (checksMatch(again.record) != true) std::abort();
        break;
    }
    case SaveDecoding::Outcome::Damaged:
        if (d.line < 0 || d.line > kSaveLineCount || d.reason.isEmpty()) std::abort();
        if (!(d.record == SaveRecord{})) std::abort();
        break;
    case SaveDecoding::Outcome::WrongHeader:
    case SaveDecoding::Outcome::OldVersion:
        if (!(d.record == SaveRecord{})) std::abort();
        break;
    }
    return 0;
}
