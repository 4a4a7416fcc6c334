// The least that keeps every rule of the game, written against the real schemas.
#pragma once

#include <string>

#include "content/data/catalogue.h"

namespace brix::content {

std::vector<Statement> Outline(const std::string& text);
const TextReader& Texts();

// Rows in the real tables, with a small index of their own and no rule checked.
Catalogue ReadRows(const std::string& text);

// Rows for every table.
std::string SampleGame();

// What `run` fails with, or "no error".
template <typename Run>
std::string ErrorOf(Run run) {
    try {
        run();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace brix::content
