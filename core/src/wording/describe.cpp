/*
 * Turns questions about a schedule into the sentence, options and current choice a user sees, and
 * lists of such views into JSON. question() lets the type held by the question select a words()
 * overload; the overload fills the text, options and choice, and question() then sets the subject
 * and the question itself. answer() gives the display text of a reply, and undo_question() builds
 * the yes-or-no question that belongs to a merge.
 */
#include "wording/describe.hpp"

#include <fmt/format.h>

#include "crewlark/calendar.hpp"
#include "crewlark/session_json.hpp"

namespace crewlark::describe {

namespace {

namespace q = model::question;

// Picks offer the question's own options and show the choice in force; the rest ask yes or no, or
// only inform.
QuestionView words(const q::SamePerson& v) {
    return {{}, fmt::format("Are “{}” and “{}” the same person?", v.a, v.b), yes_no(), std::nullopt, {}};
}
QuestionView words(const q::SameSite& v) {
    return {{}, fmt::format("Are “{}” and “{}” the same job?", v.a, v.b), yes_no(), std::nullopt, {}};
}
QuestionView words(const q::PickSheet& v) {
    return {{},
            "This workbook has several sheets. Which one should I check?",
            v.options,
            v.chosen,
            {}};
}
QuestionView words(const q::PickLayout& v) {
    return {{}, "I can read this schedule two ways. Which is right?", v.options, v.chosen, {}};
}
QuestionView words(const q::WeekdayMismatch& v) {
    // The date prints without leading zeros beside the weekday it falls on, so March 4, 2024 reads
    // "3/4/2024 is a Monday".
    return {{},
            fmt::format("“{}” names a different weekday than its date: {} is a {}. Is the date right?", v.text,
                        calendar::format(v.used, "%-m/%-d/%Y"), calendar::format(v.used, "%A")),
            yes_no(),
            std::nullopt,
            {}};
}
QuestionView words(const q::FillDown& v) {
    return {{},
            fmt::format("Some cells under “{}” are blank. Does each blank mean the same as the cell above it?",
                        v.column),
            yes_no(),
            std::nullopt,
            {}};
}
QuestionView words(const q::ColumnRole& v) {
    return {{}, fmt::format("Is “{}” a list of people or of jobs?", v.header), v.options, v.chosen, {}};
}
QuestionView words(const q::CellMeaning& v) {
    // Empty options and no current choice make this view only inform; there is nothing to pick.
    return {{}, fmt::format("I couldn't tell what “{}” means, so I left it out.", v.text), {}, std::nullopt, {}};
}
QuestionView words(const q::PasteAsTable&) {
    return {{},
            "I can't read free-form text like a text message. Copy the cells from your spreadsheet and paste "
            "them instead.",
            {},
            std::nullopt,
            {}};
}

}  // namespace

QuestionView question(const model::Question& question) {
    // The visitor is generic, so a new question type without a words() overload fails to compile
    // here.
    QuestionView view = std::visit([](const auto& v) { return words(v); }, question.value);
    view.subject = question.subject();
    view.question = question;
    return view;
}

std::string answer(const model::Answer& answer) {
    switch (answer.kind) {
        case model::Answer::Kind::Yes: return "Yes";
        case model::Answer::Kind::No: return "No";
        case model::Answer::Kind::Pick: break;
    }
    // Only a pick gets this far, and its text is returned unchanged.
    return answer.picked;
}

std::vector<std::string> yes_no() { return {"Yes", "No"}; }

model::Question undo_question(const matching::Merge& merge) {
    // The written name goes first and the treated one second, in both kinds of question; whatever
    // is not a job merge is asked about as a person.
    if (merge.kind == matching::MergeKind::Job) return q::SameSite{merge.written, merge.treated};
    return q::SamePerson{merge.written, merge.treated};
}

nlohmann::ordered_json to_json(const std::vector<QuestionView>& views) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& view : views) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        item["subject"] = view.subject;
        item["text"] = view.text;
        // Set before the loop, so a view without options still has the key, with an empty array.
        item["options"] = nlohmann::ordered_json::array();
        for (const auto& option : view.options) item["options"].push_back(option);
        // An open question without a choice has no "current" key at all, never null.
        if (view.current) item["current"] = *view.current;
        item["question"] = session::question_json(view.question);
        out.push_back(std::move(item));
    }
    return out;
}

std::string json_text(const std::vector<QuestionView>& views) { return session::compact(to_json(views)); }

}  // namespace crewlark::describe
