// The words with which a day's banner sends the whole crew to the firm's own premises («LLUVIA —
// todos al almacén», «RAIN - all to the yard», «tout le monde au dépôt»): in English, Spanish and French.

#include <algorithm>
#include <iterator>
#include <string_view>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

namespace crewlark::lexicon {

namespace {

using namespace std::string_view_literals;

// One word that stands for the whole crew.
constexpr std::string_view kEveryoneWords[] = {"todos", "todas", "everyone", "everybody", "all", "tous", "toutes",
                                               "tothom"};
// Two or three words that do («todo el mundo», «tout le monde», «all hands»).
constexpr std::string_view kEveryonePhrases[] = {"todo el mundo", "tout le monde", "all hands", "whole crew",
                                                 "toda la cuadrilla", "all crews", "all staff", "whole team"};
// The small words between the crew and the place: verbs of going, prepositions, articles.
constexpr std::string_view kGoingWords[] = {"al", "a", "la", "el", "en", "to", "the", "at", "in", "au", "aux",
                                            "back", "go", "goes", "report", "reports", "van", "se", "quedan",
                                            "stay", "stays", "va", "vont", "reste", "restent", "de", "vuelta",
                                            "over", "down"};

bool one_of(std::string_view word, const auto& words) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The own place a token names, with a French elided article glued on («lentrepot» from «l'entrepôt»).
std::optional<std::string> own_place_token(const std::string& token) {
    if (is_own_place(token)) return token;
    if (token.size() > 2 && (token.front() == 'l' || token.front() == 'd') && is_own_place(token.substr(1)))
        return token.substr(1);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> everyone_sent_to_own_place(std::string_view key) {
    if (key.empty() || key.size() > 200) return std::nullopt;
    const std::vector<std::string> words = text::tokens(key);
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::size_t after = 0;
        if (one_of(words[i], kEveryoneWords)) after = i + 1;
        for (std::string_view phrase : kEveryonePhrases) {
            const std::vector<std::string> parts = text::tokens(phrase);
            if (i + parts.size() <= words.size() && std::equal(parts.begin(), parts.end(), words.begin() + i))
                after = i + parts.size();
        }
        if (after == 0) continue;
        // At most a few small words before the place: further on, the words speak of something else.
        for (std::size_t k = after; k < words.size() && k <= after + 3; ++k) {
            if (auto place = own_place_token(words[k])) return place;
            if (!one_of(words[k], kGoingWords)) break;
        }
    }
    return std::nullopt;
}

}  // namespace crewlark::lexicon
