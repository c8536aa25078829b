#pragma once
// Whether llama.cpp accepts a GBNF grammar, found out without letting its parser's complaints
// reach standard error.

#include <string>

struct llama_vocab;

namespace crewlark::llm::grammar_check {

// True when a grammar sampler can be made from the grammar with the start rule "root". llama.cpp
// prints a grammar's parse error straight to standard error; while it parses here that goes nowhere.
bool parses(const llama_vocab* vocab, const std::string& grammar);

}  // namespace crewlark::llm::grammar_check
