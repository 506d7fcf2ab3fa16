#pragma once
// How the text of a paragraph is laid into the blocks of a document. Qt lays out a block as a
// whole, in time that grows faster than its length and its number of runs, so a longer
// paragraph goes on in further blocks. The document sink builds its blocks by this rule, and
// the layout estimate counts each further block as the line it starts, so that the two never
// differ on where the text breaks.
#include <cstddef>
#include <string_view>

namespace vlr16::rtf {

class ParagraphBlocks {
public:
    // The most characters (UTF-16 units), and runs of one format, that one block holds.
    static constexpr std::size_t kMostCharacters = 2048;
    static constexpr int kMostRuns = 256;

    // The next run starts a new paragraph, in a block of its own.
    void startParagraph() {
        inBlock_ = 0;
        runs_ = 0;
    }

    // Hands the run on as pieces, each a block's share: put(piece) for each piece of text
    // (never empty), newBlock() where the paragraph goes on in a further block. A break falls
    // after the last space of the room's final quarter, or else at the room's end, never
    // between the two halves of a character.
    template <typename Put, typename NewBlock>
    void add(std::u16string_view run, Put&& put, NewBlock&& newBlock) {
        if (runs_ == kMostRuns)
            goOn(newBlock);
        ++runs_;
        while (run.size() > kMostCharacters - inBlock_) {
            const std::size_t room = kMostCharacters - inBlock_;
            std::size_t cut = room;
            const std::size_t space = room > 0 ? run.find_last_of(u' ', room - 1) : run.npos;
            if (space != run.npos && space >= room * 3 / 4)
                cut = space + 1;
            else if (cut > 0 && isHighSurrogate(run[cut - 1]))
                --cut;
            if (cut > 0)
                put(run.substr(0, cut));
            run.remove_prefix(cut);
            goOn(newBlock);
        }
        if (!run.empty())
            put(run);
        inBlock_ += run.size();
    }

private:
    static bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    template <typename NewBlock> void goOn(NewBlock& newBlock) {
        newBlock();
        inBlock_ = 0;
        runs_ = 0;
    }

    std::size_t inBlock_ = 0; // characters in the paragraph's latest block
    int runs_ = 0;            // runs in it
};

} // namespace vlr16::rtf
