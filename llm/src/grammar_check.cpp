// Checking a grammar with standard error pointed at /dev/null for the moment of the parse.

#include "grammar_check.hpp"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <llama.h>

namespace crewlark::llm::grammar_check {

namespace {

// Points file descriptor 2 at /dev/null until destroyed; does nothing when that cannot be done.
class SilencedStderr {
public:
    SilencedStderr() {
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0 && dup2(null, 2) < 0) {
            close(saved_);
            saved_ = -1;
        }
        close(null);
    }
    ~SilencedStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    SilencedStderr(const SilencedStderr&) = delete;
    SilencedStderr& operator=(const SilencedStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

bool parses(const llama_vocab* vocab, const std::string& grammar) {
    llama_sampler* sampler = nullptr;
    {
        const SilencedStderr quiet;
        sampler = llama_sampler_init_grammar(vocab, grammar.c_str(), "root");
    }
    if (sampler == nullptr) return false;
    llama_sampler_free(sampler);
    return true;
}

}  // namespace crewlark::llm::grammar_check
