// libFuzzer target for the rich-text reader: any bytes are read without a crash, a hang or
// a read past the end, and what reaches the sink keeps the reader's promises.
#include "richtext/layoutestimate.h"
#include "richtext/rtfreader.h"

#include <cmath>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class CheckingSink : public vlr16::rtf::Sink {
public:
    bool ended = false;
    void text(std::u16string_view run, const vlr16::rtf::RunFormat& f) override {
        if (run.empty() || ended || f.halfPoints < 0 || f.halfPoints > 3276)
            std::abort();
        // No character that Qt's document takes for its structure: breaks come as U+2028.
        for (const char16_t c : run) {
            const vlr16::rtf::CharacterRole role = vlr16::rtf::roleOf(c);
            if (role != vlr16::rtf::CharacterRole::Letter &&
                role != vlr16::rtf::CharacterRole::Tab && c != u'\u2028')
                std::abort();
        }
    }
    void paragraphEnd(const vlr16::rtf::ParagraphFormat& p) override {
        if (ended)
            std::abort();
        check(p);
    }
    void documentEnd(const vlr16::rtf::ParagraphFormat& p) override {
        if (ended)
            std::abort();
        ended = true;
        check(p);
    }

private:
    static void check(const vlr16::rtf::ParagraphFormat& p) {
        constexpr int limit = 31680;
        for (const int v : {p.leftIndent, p.rightIndent, p.firstLineIndent, p.lineSpacing})
            if (v < -limit || v > limit)
                std::abort();
        if (p.spaceBefore < 0 || p.spaceAfter < 0 || p.spaceBefore > limit || p.spaceAfter > limit)
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckingSink sink;
    const bool rtf = vlr16::rtf::read(bytes, sink);
    if (rtf != sink.ended || rtf != vlr16::rtf::isRtf(bytes))
        std::abort();
    // The layout estimate is a finite height whatever the formats ask.
    vlr16::rtf::LayoutEstimate estimate({456, 13, 2});
    vlr16::rtf::read(bytes, estimate);
    if (!std::isfinite(estimate.height()) || estimate.height() < 0 ||
        estimate.fonts() > vlr16::rtf::kMostFonts + 1)
        std::abort();
    return 0;
}
