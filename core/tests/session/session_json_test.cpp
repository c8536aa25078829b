/*
 * Pins the JSON form of a saved session in both directions. The early tests write sessions,
 * questions and answers, compare them with exact texts and read them back; the middle ones
 * assemble session texts by hand from parts and state which the reader accepts. The last ones
 * cover dates, the working-days choice, the limit on the number of values and the strict JSON
 * parser by itself. Writing is compact with a fixed member order, while reading is looser about
 * order, unknown members and arrays in place of objects, but strict about types, duplicates and
 * number forms.
 */
#include <gtest/gtest.h>

#include <string>

#include "crewlark/session.hpp"
#include "session/question_json.hpp"
#include "session/strict_json.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::ymd;
using session::Session;
namespace q = model::question;

namespace {

// One of every question kind, with texts that need escaping and dates at the edges of the calendar.
std::vector<model::Question> every_question() {
    // Year -25200 is divisible by 400, so its 29 February exists. The block row 4294967295 is the
    // largest 32-bit unsigned value. The text with a zero byte is built with its length of 10,
    // since a plain literal would end at the zero after three characters. Empty strings and an
    // empty option list are included because they must come back as empty rather than go missing.
    return {
        q::SamePerson{"Jon \"JJ\" Ames", "J. Ames"},
        q::SameSite{"Oak St.\\2", "Oak Street"},
        q::PickSheet{{"Week 1", "Semana 2", ""}, "Week 1"},
        q::PickLayout{{}, "one row per assignment"},
        q::WeekdayMismatch{"Tue\t3/5", ymd(2025, 3, 5)},
        q::WeekdayMismatch{"old", ymd(-25200, 2, 29)},
        q::WeekdayMismatch{"far", ymd(29000, 12, 31)},
        q::FillDown{"Job\n", 4294967295u},
        q::ColumnRole{"Name ", {"Person", "Job"}, ""},
        q::CellMeaning{"\x01\x1f\x7f/é"},
        q::SamePerson{std::string("nul\0inside", 10), ""},
        q::PasteAsTable{},
    };
}

std::vector<model::Answer> every_answer() {
    return {model::Answer::yes(), model::Answer::no(), model::Answer::pick(""), model::Answer::pick("Week \"2\"")};
}

// Everything but the source keeps the defaults of a new session. A second function of this name
// further down takes a string and returns Parts instead.
Session with_source(session::Source source) {
    Session s;
    s.source = std::move(source);
    return s;
}

}  // namespace

TEST(SessionJson, TheWrittenExampleIsExact) {
    Session s = with_source(session::source::Paste{"Mon\tShop\n"});
    // Choosing a layout is stored as an answered pick_layout question with no options, the chosen
    // text appearing both in the question and in the pick. It comes first in items because it is
    // made before the push below.
    s.set_layout("one row per assignment");
    s.answers.push(q::SameSite{"Shop", "office"}, model::Answer::no());
    s.settings.workdays = {true, true, true, true, true, false, false};
    s.settings.days_off = {ymd(2026, 10, 12)};
    s.settings.today = ymd(2026, 10, 10);
    // The raw literal holds backslash and t as two characters, the JSON escape for the tab in the
    // pasted text. The text also fixes the member order and the absence of white space, and it has
    // no workdays_chosen member because that choice was never set here.
    EXPECT_EQ(s.to_json(),
              R"({"version":1,"source":{"kind":"paste","text":"Mon\tShop\n"},"answers":{"items":[[{"type":"pick_layout","options":[],"chosen":"one row per assignment"},{"pick":"one row per assignment"}],[{"type":"same_site","a":"Shop","b":"office"},"no"]]},"settings":{"workdays":[true,true,true,true,true,false,false],"days_off":["2026-10-12"],"today":"2026-10-10"}})");
    EXPECT_EQ(Session::from_json(s.to_json()), s);
}

TEST(SessionJson, QuestionsAndAnswersAreWrittenInTheirFixedForms) {
    EXPECT_EQ(session::compact(session::question_json(q::FillDown{"Job", 4})),
              R"({"type":"fill_down","column":"Job","block_row":4})");
    EXPECT_EQ(session::compact(session::question_json(q::PasteAsTable{})), R"({"type":"paste_as_table"})");
    EXPECT_EQ(session::compact(session::question_json(q::ColumnRole{"H", {"Person"}, "Job"})),
              R"({"type":"column_role","header":"H","options":["Person"],"chosen":"Job"})");
    EXPECT_EQ(session::compact(session::question_json(q::WeekdayMismatch{"Tue 3/5", ymd(2025, 3, 5)})),
              R"({"type":"weekday_mismatch","text":"Tue 3/5","used":"2025-03-05"})");
    // Yes and no are bare strings, while a pick is an object of one member, so a pick whose text
    // is yes can't be mistaken for the plain answer.
    EXPECT_EQ(session::compact(session::answer_json(model::Answer::yes())), R"("yes")");
    EXPECT_EQ(session::compact(session::answer_json(model::Answer::pick("x"))), R"({"pick":"x"})");
    // Only the escapes JSON requires; the solidus, DEL and non-ASCII stay as they are.
    EXPECT_EQ(session::compact(session::question_json(q::CellMeaning{"\"\\/\b\f\n\r\t\x01\x1f\x7f“é”"})),
              "{\"type\":\"cell_meaning\",\"text\":\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f“é”\"}");
}

TEST(SessionJson, EveryQuestionAnswerAndSourceReadsBackEqual) {
    for (const auto& question : every_question()) {
        const auto text = session::compact(session::question_json(question));
        EXPECT_EQ(session::question_from_json(text), question) << text;
    }
    for (const auto& answer : every_answer())
        EXPECT_EQ(session::answer_from_json(session::compact(session::answer_json(answer))), answer);

    Session s = with_source(session::source::Table{"Example week", "Crew\tMon 10/12\n\"a\"\"b\"\t\n"});
    for (const auto& question : every_question())
        for (const auto& answer : every_answer()) s.answers.push(question, answer);
    s.settings.workdays = {false, true, false, true, false, true, false};
    // The dates sit on both sides of year 0 and of year 9999, where the written form changes to a
    // signed one, and at the two ends of the calendar, years -32767 and 32767.
    s.settings.days_off = {ymd(-1, 12, 31), ymd(0, 1, 1), ymd(2028, 2, 29), ymd(9999, 12, 31), ymd(10000, 1, 1),
                           ymd(-32767, 1, 1), ymd(32767, 12, 31)};
    s.settings.today = ymd(-32767, 1, 1);
    // Version 0 is accepted and must come back as 0, not raised to the 1 that a new session
    // writes.
    s.version = 0;
    EXPECT_EQ(Session::from_json(s.to_json()), s);

    s.source = session::source::Paste{""};
    EXPECT_EQ(Session::from_json(s.to_json()), s);
    s.source = session::source::File{"crew.xlsx", ""};
    EXPECT_EQ(Session::from_json(s.to_json()), s);
}

TEST(SessionJson, FileBytesOfEveryLengthTravelAsBase64) {
    std::string bytes;
    // Round n tests n bytes, because the next byte is added only after the check. Lengths 0 to 299
    // pass through every remainder by three, so Base64 endings with two, one and no padding signs
    // all occur many times.
    for (int n = 0; n < 300; ++n) {
        const auto s = with_source(session::source::File{"crew.xlsx", bytes});
        const auto back = Session::from_json(s.to_json());
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, s) << n;
        // As 37 is odd, n * 37 + 11 runs through all 256 byte values before repeating: 11, 48, 85
        // and so on, with n = 7 giving 270 and so 14. From 256 bytes on, each value is therefore
        // present, zero and non-UTF-8 bytes included.
        bytes += static_cast<char>((n * 37 + 11) % 256);
    }
    EXPECT_EQ(session::b64(""), "");
    EXPECT_EQ(session::b64("f"), "Zg==");
    EXPECT_EQ(session::b64("fo"), "Zm8=");
    EXPECT_EQ(session::b64("foo"), "Zm9v");
    // These bits split into 63, 63, 59 and 61, which shows the standard alphabet with its slash
    // for 63; the URL-safe letters are refused on reading.
    EXPECT_EQ(session::b64("\xff\xfe\xfd"), "//79");
}

TEST(SessionJson, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // A damaged file's name and a cell of it in an answer: the JSON stays valid and reads back with
    // U+FFFD in place of the bad bytes; the file's own bytes are untouched.
    const std::string bad = "crew\xff\xfe.xlsx";
    // The contents contain a zero byte, hence the explicit length of 4. They are written as
    // Base64, so no byte of them needs replacing, whereas the name goes into a JSON string that
    // must be valid UTF-8.
    Session s = with_source(session::source::File{bad, std::string("\xff\xfe\x00\x80", 4)});
    s.answers.push(q::CellMeaning{"caf\xe9"}, model::Answer::pick("\xc3"));
    const auto back = Session::from_json(s.to_json());
    ASSERT_TRUE(back);
    const auto& file = std::get<session::source::File>(back->source);
    EXPECT_EQ(file.bytes, std::string("\xff\xfe\x00\x80", 4));
    EXPECT_EQ(file.name.find('\xff'), std::string::npos);
    EXPECT_NE(file.name.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_TRUE(file.name.starts_with("crew") && file.name.ends_with(".xlsx"));
    EXPECT_EQ(back->answers.items[0].first, model::Question(q::CellMeaning{"caf\xEF\xBF\xBD"}));
    EXPECT_EQ(back->answers.items[0].second, model::Answer::pick("\xEF\xBF\xBD"));
}

namespace {

// A session text assembled from its parts, so a case changes only the part it is about.
struct Parts {
    // Each field holds JSON text rather than a value, so a case can put in -0, null or extra white
    // space. Left as they are, the four parts make a session the reader accepts.
    std::string version = "1";
    std::string source = R"({"kind":"file","name":"a.csv","bytes":"Zm9v"})";
    std::string answers = R"({"items":[]})";
    std::string settings = R"({"workdays":[true,true,true,true,true,false,false],"days_off":[],"today":"2026-10-10"})";
    std::string text() const {
        return R"({"version":)" + version + R"(,"source":)" + source + R"(,"answers":)" + answers +
               R"(,"settings":)" + settings + "}";
    }
};

// Each of these helpers starts from the accepted base and replaces one part, so a refusal can only
// come from the text passed in.
Parts with_version(std::string v) { Parts p; p.version = std::move(v); return p; }
Parts with_source(std::string v) { Parts p; p.source = std::move(v); return p; }
Parts with_answers(std::string v) { Parts p; p.answers = std::move(v); return p; }
Parts with_settings(std::string v) { Parts p; p.settings = std::move(v); return p; }
Parts with_item(const std::string& pair) { return with_answers(R"({"items":[)" + pair + "]}"); }
Parts with_question(const std::string& question) { return with_item("[" + question + R"(,"yes"])"); }
Parts with_answer(const std::string& answer) { return with_item(R"([{"type":"paste_as_table"},)" + answer + "]"); }
// The text goes between the quotes unescaped, so a case written with a doubled backslash and n
// arrives as a JSON escape. The JSON is then valid and it is the Base64 that is refused for its
// line break.
Parts with_bytes(const std::string& b64) { return with_source(R"({"kind":"file","name":"a","bytes":")" + b64 + R"("})"); }
Parts with_days_off(const std::string& list) {
    return with_settings(R"({"workdays":[true,true,true,true,true,true,true],"days_off":)" + list +
                         R"(,"today":"2026-10-10"})");
}
Parts with_today(const std::string& date) {
    return with_settings(R"({"workdays":[true,true,true,true,true,true,true],"days_off":[],"today":")" + date + R"("})");
}

struct Case {
    const char* what;
    std::string text;
    bool accepted;
};

// Gives arrays inside arrays, depth 2 being [[]]. The object around a case adds a level of its
// own, so nested(127) makes the 128 levels still accepted and nested(128) the 129 that are
// refused.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

// What the session reader accepts and refuses, all in one place.
TEST(SessionJson, ReaderAcceptsAndRefuses) {
    // Cases that add a member at the front write their own opening brace and append
    // base.text().substr(1), which is the base text without its brace. With version that makes a
    // known member appear twice and is refused; with x it is an unknown member and is skipped, as
    // long as it stays within the nesting limit.
    const Parts base;
    // Some rules run through the whole table. An object may have its members in another order, and
    // the same record may be an array of the values in field order, but then of exactly the right
    // length, as with same_person needing three. Unknown members are skipped, while a known one
    // given twice is refused even when both values agree. Numbers are judged by how they are
    // written: 4294967295 fits block_row, 4294967296 doesn't, and 4.0 and 1e0 are refused although
    // whole. Dates must exist, so 29 February passes in 2028 and fails in 2026.
    const std::vector<Case> cases = {
        {"the base text", base.text(), true},
        {"white space around and between tokens", " \t\r\n" + with_version(" 1 ").text() + " \n", true},
        {"a byte-order mark before the object", "\xEF\xBB\xBF" + base.text(), false},
        {"anything after the object", base.text() + "x", false},
        {"a second value after the object", base.text() + "{}", false},
        {"nothing", "", false},
        {"not an object", "[]", false},
        {"members in another order",
         R"({"settings":)" + base.settings + R"(,"answers":)" + base.answers + R"(,"source":)" + base.source +
             R"(,"version":1})",
         true},
        {"an unknown member of any value", R"({"x":[1,{"k":null}],)" + base.text().substr(1), true},
        {"a member twice", R"({"version":1,)" + base.text().substr(1), false},
        {"a member missing", R"({"source":)" + base.source + R"(,"answers":)" + base.answers + R"(,"settings":)" +
                                 base.settings + "}",
         false},
        {"the session as an array", "[1," + base.source + "," + base.answers + "," + base.settings + "]", true},
        {"the session array one short", "[1," + base.source + "," + base.answers + "]", false},
        {"every record as an array",
         R"([1,["table","T","x"],[[[["pick_sheet",[],"S"],{"pick":"S"}]]],[[true,true,true,true,true,true,true],[],"2026-10-10"]])",
         true},
        // version
        {"version 0", with_version("0").text(), true},
        {"version 2", with_version("2").text(), false},
        {"version -0", with_version("-0").text(), false},
        {"version 1.0", with_version("1.0").text(), false},
        {"version 1e0", with_version("1e0").text(), false},
        {"version as a string", with_version("\"1\"").text(), false},
        {"version null", with_version("null").text(), false},
        // source
        {"kind last", with_source(R"({"name":"a","bytes":"","kind":"file"})").text(), true},
        {"kind in the middle", with_source(R"({"name":"a","kind":"table","text":""})").text(), true},
        {"kind File", with_source(R"({"kind":"File","name":"a","bytes":""})").text(), false},
        {"kind pasted", with_source(R"({"kind":"pasted","text":""})").text(), false},
        {"kind twice", with_source(R"({"kind":"paste","kind":"paste","text":""})").text(), false},
        {"kind missing", with_source(R"({"text":""})").text(), false},
        {"another kind's member skipped", with_source(R"({"kind":"paste","text":"","name":5})").text(), true},
        {"a member of the kind missing", with_source(R"({"kind":"table","text":""})").text(), false},
        {"a member of the kind twice", with_source(R"({"kind":"paste","text":"","text":""})").text(), false},
        {"name not a string", with_source(R"({"kind":"table","name":1,"text":""})").text(), false},
        {"text null", with_source(R"({"kind":"paste","text":null})").text(), false},
        {"source as an array", with_source(R"(["file","a",""])").text(), true},
        {"source array with an extra element", with_source(R"(["paste","a","b"])").text(), false},
        // Base64
        {"bytes empty", with_bytes("").text(), true},
        {"bytes padded twice", with_bytes("Zg==").text(), true},
        {"bytes padded once", with_bytes("Zm8=").text(), true},
        {"bytes without padding", with_bytes("Zg").text(), false},
        {"bytes with a line break", with_bytes("Zm9v\\nZm9v").text(), false},
        {"bytes with a space", with_bytes("Zm9 v").text(), false},
        {"bytes with URL-safe letters", with_bytes("-_-_").text(), false},
        {"bytes with padding inside", with_bytes("Zg==Zm9v").text(), false},
        {"bytes with three padding signs", with_bytes("Z===").text(), false},
        {"bytes with unused bits set", with_bytes("Zh==").text(), false},
        {"bytes with unused bits set, one pad", with_bytes("Zm9=").text(), false},
        {"bytes not a string", with_source(R"({"kind":"file","name":"a","bytes":5})").text(), false},
        // answers
        {"items missing", with_answers("{}").text(), false},
        {"items twice", with_answers(R"({"items":[],"items":[]})").text(), false},
        {"an unknown member beside items", with_answers(R"({"x":1,"items":[]})").text(), true},
        {"answers as an array", with_answers("[[]]").text(), true},
        {"items not an array", with_answers(R"({"items":{}})").text(), false},
        {"a pair of three elements", with_item(R"([{"type":"paste_as_table"},"yes","no"])").text(), false},
        {"a pair of one element", with_item(R"([{"type":"paste_as_table"}])").text(), false},
        {"a pair as an object", with_item(R"({"q":{"type":"paste_as_table"},"a":"yes"})").text(), false},
        {"one bad pair among good ones",
         with_answers(R"({"items":[[["paste_as_table"],"yes"],[["paste_as_table"],"maybe"],[["paste_as_table"],"no"]]})")
             .text(),
         false},
        {"a pick paired with a yes-no question", with_item(R"([{"type":"same_person","a":"x","b":"y"},{"pick":"z"}])").text(), true},
        // questions
        {"type first", with_question(R"({"type":"same_person","a":"x","b":"y"})").text(), true},
        {"type between the fields", with_question(R"({"a":"x","type":"same_person","b":"y"})").text(), true},
        {"type last", with_question(R"({"b":"y","a":"x","type":"same_person"})").text(), true},
        {"question as an array", with_question(R"(["same_person","x","y"])").text(), true},
        {"question array one short", with_question(R"(["same_person","x"])").text(), false},
        {"question array one long", with_question(R"(["same_person","x","y","z"])").text(), false},
        {"empty question array", with_question("[]").text(), false},
        {"question as a string", with_question(R"("paste_as_table")").text(), false},
        {"paste with anything beside it", with_question(R"({"type":"paste_as_table","note":[1,{"k":null}]})").text(), true},
        {"paste as an array", with_question(R"(["paste_as_table"])").text(), true},
        {"paste array with a field", with_question(R"(["paste_as_table",1])").text(), false},
        {"an extra field", with_question(R"({"type":"cell_meaning","text":"x","extra":5})").text(), true},
        {"a field twice", with_question(R"({"type":"cell_meaning","text":"x","text":"x"})").text(), false},
        {"a field missing", with_question(R"({"type":"cell_meaning"})").text(), false},
        {"type twice with one value", with_question(R"({"type":"cell_meaning","type":"cell_meaning","text":"x"})").text(), false},
        {"type in other letter case", with_question(R"({"type":"Cell_Meaning","text":"x"})").text(), false},
        {"type a number", with_question(R"({"type":7,"text":"x"})").text(), false},
        {"type missing", with_question(R"({"text":"x"})").text(), false},
        {"empty options", with_question(R"({"type":"pick_sheet","options":[],"chosen":"x"})").text(), true},
        {"chosen null", with_question(R"({"type":"pick_sheet","options":[],"chosen":null})").text(), false},
        {"chosen missing", with_question(R"({"type":"pick_sheet","options":[]})").text(), false},
        {"options a string", with_question(R"({"type":"pick_sheet","options":"a","chosen":"x"})").text(), false},
        {"options holding a number", with_question(R"({"type":"pick_layout","options":["a",1],"chosen":"x"})").text(), false},
        {"block_row at its largest", with_question(R"({"type":"fill_down","column":"J","block_row":4294967295})").text(), true},
        {"block_row 0", with_question(R"({"type":"fill_down","column":"","block_row":0})").text(), true},
        {"block_row past 32 bits", with_question(R"({"type":"fill_down","column":"J","block_row":4294967296})").text(), false},
        {"block_row negative", with_question(R"({"type":"fill_down","column":"J","block_row":-1})").text(), false},
        {"block_row with a fraction", with_question(R"({"type":"fill_down","column":"J","block_row":4.0})").text(), false},
        {"block_row a string", with_question(R"({"type":"fill_down","column":"J","block_row":"4"})").text(), false},
        {"block_row huge", with_question(R"({"type":"fill_down","column":"J","block_row":123456789012345678901234})").text(), false},
        {"used on 29 February 2028", with_question(R"({"type":"weekday_mismatch","text":"t","used":"2028-02-29"})").text(), true},
        {"used on 29 February 2026", with_question(R"({"type":"weekday_mismatch","text":"t","used":"2026-02-29"})").text(), false},
        {"used a number", with_question(R"({"type":"weekday_mismatch","text":"t","used":20280229})").text(), false},
        // answers of a pair
        {"answer yes", with_answer(R"("yes")").text(), true},
        {"answer {yes:null}", with_answer(R"({"yes":null})").text(), true},
        {"answer {no:null}", with_answer(R"({"no":null})").text(), true},
        {"answer {yes:true}", with_answer(R"({"yes":true})").text(), false},
        {"answer Yes", with_answer(R"("Yes")").text(), false},
        {"answer NO", with_answer(R"("NO")").text(), false},
        {"answer pick as a string", with_answer(R"("pick")").text(), false},
        {"answer pick and no", with_answer(R"({"pick":"x","no":null})").text(), false},
        {"answer pick a number", with_answer(R"({"pick":5})").text(), false},
        {"answer empty object", with_answer("{}").text(), false},
        {"answer null", with_answer("null").text(), false},
        {"answer true", with_answer("true").text(), false},
        // settings
        {"six workdays", with_settings(R"({"workdays":[true,true,true,true,true,true],"days_off":[],"today":"2026-10-10"})").text(), false},
        {"eight workdays", with_settings(R"({"workdays":[true,true,true,true,true,true,true,true],"days_off":[],"today":"2026-10-10"})").text(), false},
        {"workdays as numbers", with_settings(R"({"workdays":[1,1,1,1,1,0,0],"days_off":[],"today":"2026-10-10"})").text(), false},
        {"settings as an array", with_settings(R"([[true,true,true,true,true,true,true],[],"2026-10-10"])").text(), true},
        {"settings member missing", with_settings(R"({"workdays":[true,true,true,true,true,true,true],"today":"2026-10-10"})").text(), false},
        {"days off repeated and out of order", with_days_off(R"(["2026-10-13","2026-10-12","2026-10-13"])").text(), true},
        {"a day off that does not exist", with_days_off(R"(["2026-02-30"])").text(), false},
        {"a day off null", with_days_off("[null]").text(), false},
        {"days off null", with_days_off("null").text(), false},
        {"today with a signed long year", with_today("+10000-01-01").text(), true},
        {"today before year 0", with_today("-0001-12-31").text(), true},
        {"today past the calendar", with_today("+40000-01-01").text(), false},
        {"today with a one-digit month", with_today("2026-1-10").text(), false},
        {"today with a short year", with_today("226-10-10").text(), false},
        {"today with a time", with_today("2026-10-10T00:00").text(), false},
        {"today with spaces", with_today(" 2026-10-10").text(), false},
        {"today empty", with_today("").text(), false},
        // strings and nesting
        {"an escaped surrogate pair", with_source(R"({"kind":"paste","text":"\ud83d\ude00"})").text(), true},
        {"an unpaired surrogate", with_source(R"({"kind":"paste","text":"\ud83d"})").text(), false},
        {"an unknown escape", with_source(R"({"kind":"paste","text":"\q"})").text(), false},
        {"a raw control character", with_source("{\"kind\":\"paste\",\"text\":\"a\tb\"}").text(), false},
        {"bytes that are not UTF-8 in a string", with_source("{\"kind\":\"paste\",\"text\":\"\xff\"}").text(), false},
        {"an escaped key", with_source(R"({"\u006bind":"paste","text":""})").text(), true},
        {"a comment", "/**/" + base.text(), false},
        {"nesting of 128 levels in a skipped member", R"({"x":)" + nested(127) + "," + base.text().substr(1), true},
        {"nesting of 129 levels", R"({"x":)" + nested(128) + "," + base.text().substr(1), false},
    };
    // Only acceptance is checked here; values read are compared in the next test. A failed case
    // prints its label and full text and the loop goes on, so one run shows every case that
    // differs.
    for (const auto& c : cases) EXPECT_EQ(Session::from_json(c.text).has_value(), c.accepted) << c.what << "\n" << c.text;
}

TEST(SessionJson, AcceptedTextsGiveTheSessionTheyDescribe) {
    const auto s = Session::from_json(with_days_off(R"(["2026-10-13","2026-10-12","2026-10-13"])").text());
    ASSERT_TRUE(s);
    // Three entries give two dates: the set drops the repeated 13 October and puts the 12th first.
    EXPECT_EQ(s->settings.days_off, (std::set<Date>{ymd(2026, 10, 12), ymd(2026, 10, 13)}));
    EXPECT_EQ(s->source, session::Source(session::source::File{"a.csv", "foo"}));

    // The same question with its type in the middle, with its type last, and as an array. In the
    // first two, fields come before the type that gives them meaning, so they can't be settled
    // until the type is seen.
    const auto a = session::question_from_json(R"({"a":"x","type":"same_person","b":"y"})");
    const auto b = session::question_from_json(R"({"b":"y","a":"x","type":"same_person"})");
    const auto c = session::question_from_json(R"(["same_person","x","y"])");
    const model::Question expected = q::SamePerson{"x", "y"};
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(c, expected);
    EXPECT_EQ(session::answer_from_json(R"({"yes":null})"), model::Answer::yes());
    EXPECT_EQ(session::answer_from_json(R"({"pick":""})"), model::Answer::pick(""));
}

TEST(SessionJson, DatesOfEveryYearTheCalendarHoldsRoundTrip) {
    // From -32767, 9362 steps of 7 lead to exactly 32767, so both ends are tested. The odd step
    // also switches between odd and even years each time.
    for (int year = -32767; year <= 32767; year += 7) {
        // 28 February and 31 December exist in every year, so no date here is invalid. Testing the
        // remainder against 0 also works below zero, where an odd year gives -1.
        const Date d = ymd(year, year % 2 == 0 ? 2 : 12, year % 2 == 0 ? 28 : 31);
        EXPECT_EQ(session::parse_date_text(session::date_text(d)), d) << session::date_text(d);
    }
    EXPECT_EQ(session::date_text(ymd(-1, 1, 2)), "-0001-01-02");
    EXPECT_EQ(session::date_text(ymd(10000, 1, 2)), "+10000-01-02");
    EXPECT_EQ(session::date_text(ymd(9999, 12, 31)), "9999-12-31");
    EXPECT_EQ(session::date_text(ymd(0, 1, 1)), "0000-01-01");
}

// Whether the user set the working days travels with the session; a session saved before that was
// recorded reads as chosen exactly when its days are not the every-day default.
TEST(SessionJson, TheWorkdaysChoiceIsKeptAndOlderSessionsStillOpen) {
    Session s = with_source(session::source::Paste{"Mon\tShop\n"});
    // The working days themselves stay at their default, so only the stored choice can make the
    // answer true; days that differ from the default would give true without it.
    s.settings.workdays_chosen = true;
    const auto back = Session::from_json(s.to_json());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->settings.workdays_chosen);
    EXPECT_TRUE(settings::workdays_chosen(back->settings));

    const std::string old_default =
        R"({"version":1,"source":{"kind":"paste","text":"x"},"answers":{"items":[]},"settings":{"workdays":[true,true,true,true,true,true,true],"days_off":[],"today":"2026-10-10"}})";
    const std::string old_set =
        R"({"version":1,"source":{"kind":"paste","text":"x"},"answers":{"items":[]},"settings":{"workdays":[true,true,true,true,true,false,false],"days_off":[],"today":"2026-10-10"}})";
    const auto d = Session::from_json(old_default), e = Session::from_json(old_set);
    ASSERT_TRUE(d && e);
    EXPECT_FALSE(settings::workdays_chosen(d->settings));
    EXPECT_TRUE(settings::workdays_chosen(e->settings));
    // A missing choice must stay missing, not be written out as false.
    EXPECT_EQ(d->to_json(), old_default);  // written back as it was read

    std::string wrong = old_default;
    // Two characters before the end lies between the last settings value and the brace closing
    // settings, so the new member lands inside that object. There the name is known, and a string
    // in place of a boolean is refused rather than skipped.
    wrong.insert(wrong.size() - 2, R"(,"workdays_chosen":"yes")");
    EXPECT_FALSE(Session::from_json(wrong));
}

namespace {

// The reader's tree is bounded by the text: the densest answers a session can hold read back, while a
// text made mostly of tiny values is refused before its tree grows, with its reason.
TEST(SessionJson, ValuesAreBoundedByTheText) {
    Session dense;
    for (int i = 0; i < 20000; ++i) dense.answers.push(q::SameSite{"", ""}, model::Answer::no());
    // read_json gives either the session or a string with the reason for refusing, where from_json
    // only tells that it was refused.
    const auto back = session::read_json(dense.to_json());
    ASSERT_TRUE(std::holds_alternative<Session>(back));
    EXPECT_EQ(std::get<Session>(back), dense);
    // Two empty names leave only the bar after the kind in the subject. Comparing addresses
    // requires the lookup on a freshly read session to reach the answer held in the last item, not
    // a copy.
    EXPECT_EQ(std::get<Session>(back).answers.get_subject("same_site:|"), &std::get<Session>(back).answers.items.back().second);

    // Removing the closing brace reopens the object for one more member. It is unknown and well
    // formed, so by its shape it would be skipped; 100001 zeros at about two characters each are
    // what gets the text refused.
    std::string junk = Session{}.to_json();
    junk.pop_back();
    junk += ",\"junk\":[[";
    for (int i = 0; i < 100000; ++i) junk += "0,";
    junk += "0]]}";
    const auto refused = session::read_json(junk);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_EQ(std::get<std::string>(refused), "the saved state holds far more than a saved check does");
}

}  // namespace

namespace {

// The session's own strict reader accepts exactly the texts a strict RFC 8259 reader accepts, and
// reads their strings the same, escapes, surrogate pairs and long plain runs included.
TEST(SessionJson, TheStrictReaderAgreesWithTheStandard) {
    const std::string run(100000, 'A');
    const std::string cases[] = {
        "{}", "[]", " [ 1 , 2 ] ", "\t{\"a\" :\n[true,false,null]}\r\n", "0", "-0", "1.5e+3", "1E-2", "18446744073709551615",
        "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "\"" + run + "\"",
        R"("\u00e9\n\t\"\\\/\b\f\r")", R"("\ud83d\ude00")", R"("\u005F\ufffe\uFFFF")", "\"\xC3\xA9\xF0\x9F\x98\x80\"",
        // Refused, each for one reason.
        "", " ", "01", "1.", ".5", "+1", "-", "1e", "1e+", "[1,]", "{\"a\":1,}", "{\"a\"}", "{1:2}", "[1 2]", "tru",
        "nul", "\"\\x\"", R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")", R"("\u12")", "\"a\tb\"", "\"\x01\"",
        "\"\xC3\"", "\"\xFF\"", "\"\xED\xA0\x80\"", "\"open", "[1]]", "{}{}", "\xEF\xBB\xBF{}", "[\"a\" \"b\"]",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.size() > 60 ? text.substr(0, 60) : text);
        const auto ours = session::strict::parse(text);
        // The library skips a leading byte-order mark and would accept the last case but one; the
        // added condition makes the expected result a refusal.
        const bool standard = nlohmann::json::accept(text) && !text.starts_with("\xEF\xBB\xBF");
        EXPECT_EQ(ours.has_value(), standard);
        // String contents are compared too, since an escape or a surrogate pair could be accepted
        // and yet decoded wrongly. For other values only acceptance is compared.
        if (ours && ours->type == session::strict::Value::Type::String) {
            EXPECT_EQ(ours->string, nlohmann::json::parse(text).get<std::string>());
        }
    }
}

}  // namespace
