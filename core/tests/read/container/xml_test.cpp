#include <gtest/gtest.h>

#include <algorithm>

#include "read/container/xml.hpp"

using namespace crewlark::read;
using xml::Event;

namespace {

// Bytes given `piece` at a time, ending as told.
class Pieces final : public ByteSource {
public:
    Pieces(std::string_view bytes, std::size_t piece, End end = End::Complete) : bytes_(bytes), piece_(piece), end_(end) {}
    std::size_t read(char* out, std::size_t room) override {
        const std::size_t n = std::min({room, piece_, bytes_.size() - at_});
        std::copy_n(bytes_.data() + at_, n, out);
        at_ += n;
        return n;
    }
    End end() const override { return end_; }

private:
    std::string_view bytes_;
    std::size_t piece_;
    std::size_t at_ = 0;
    End end_;
};

using Trace = std::vector<std::string>;

// The events of a reader written compactly: "<a" start, "<a/" empty, "/a" end, "'text" text with
// references decoded (pieces of one text joined), "[cdata" character data, "!" error; the list ends at
// Eof or Error.
Trace events(xml::Reader& reader) {
    Trace out;
    bool in_text = false;
    for (;;) {
        const Event e = reader.next();
        if (e == Event::Text) {
            if (!in_text) out.push_back("'");
            xml::append_text(out.back(), reader.text());
            in_text = true;
            continue;
        }
        in_text = false;
        switch (e) {
            case Event::Start: out.push_back("<" + std::string(reader.name())); break;
            case Event::Empty: out.push_back("<" + std::string(reader.name()) + "/"); break;
            case Event::End: out.push_back("/" + std::string(reader.name())); break;
            case Event::CData: out.push_back("[" + std::string(reader.text())); break;
            case Event::Text: break;
            case Event::Error: out.push_back("!"); return out;
            case Event::Eof: return out;
        }
    }
}

Trace streamed(std::string_view doc, std::size_t piece, std::size_t max_depth = xml::kMaxDepth) {
    Pieces source(doc, piece);
    xml::Reader reader(source, xml::BadBytes::Fail, max_depth);
    return events(reader);
}

// The events of a document held whole. The same document arriving in pieces of any size must give the
// same events, except that bytes which are not UTF-8 fail it where they arrive rather than at once.
Trace trace(std::string_view doc, std::size_t max_depth = xml::kMaxDepth) {
    xml::Reader reader(doc, max_depth);
    const Trace whole = events(reader);
    const bool bad_bytes = reader.error() == "the document is not valid UTF-8";
    for (const std::size_t piece : {1, 2, 3, 7, 64, 100'000}) {
        const Trace pieces = streamed(doc, piece, max_depth);
        if (bad_bytes) {
            EXPECT_EQ(pieces.back(), "!") << piece << ": " << doc;
        } else {
            EXPECT_EQ(pieces, whole) << piece << ": " << doc;
        }
    }
    return whole;
}

}  // namespace

TEST(XmlReader, EventsInDocumentOrder) {
    EXPECT_EQ(trace("\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- note --><a><b/><c></c>x<![CDATA[<y>]]></a>"),
              (Trace{"<a", "<b/", "<c", "/c", "'x", "[<y>", "/a"}));
    // Text is delivered untrimmed, white space between tags included.
    EXPECT_EQ(trace("<a>\n  <b> two  words </b>\n</a>"),
              (Trace{"<a", "'\n  ", "<b", "' two  words ", "/b", "'\n", "/a"}));
    // A document type is passed over whole, internal subset and all; its entities are never used.
    EXPECT_EQ(trace("<!DOCTYPE a [<!ENTITY e \"boom\"> <!ELEMENT a ANY>]><a>&e;</a>"),
              (Trace{"<a", "'", "/a"}));
}

TEST(XmlReader, ReferencesAndLineEnds) {
    EXPECT_EQ(trace("<t>&amp;&lt;&gt;&apos;&quot;&#233;&#xE9;&#x1F600;</t>"),
              (Trace{"<t", "'&<>'\"éé\xF0\x9F\x98\x80", "/t"}));
    // Unknown entities and invalid character references add nothing; reading goes on.
    EXPECT_EQ(trace("<t>a&nbsp;b&#0;c&#xD800;d&#x110000;e&#12a;f</t><u/>"),
              (Trace{"<t", "'abcdef", "/t", "<u/"}));
    EXPECT_EQ(trace("<t>a\r\nb\rc\n</t>"), (Trace{"<t", "'a\nb\nc\n", "/t"}));
}

TEST(XmlReader, MalformedInputIsAnErrorAndStaysOne) {
    const std::vector<std::pair<std::string_view, Trace>> cases = {
        {"<a>fish & chips</a>", {"<a", "!"}},          // bare ampersand
        {"<a>x &amp</a>", {"<a", "!"}},                 // reference never closed
        {"<a><b></a>", {"<a", "<b", "!"}},              // mismatched end tag
        {"</a>", {"!"}},                                // end tag with nothing open
        {"<a><b x=\"1\"", {"<a", "!"}},                 // ends inside a tag
        {"<a><b x=\"1>\"", {"<a", "!"}},                // '>' inside quotes does not end the tag
        {"<a><!-- never closed", {"<a", "!"}},
        {"<a><![CDATA[open", {"<a", "!"}},
        {"<a>\xC3(</a>", {"!"}},                        // not UTF-8
        {"<a>\xED\xA0\x80</a>", {"!"}},                 // an encoded surrogate
        {"< a/>", {"!"}},
        {"<a <b>", {"!"}},
    };
    for (const auto& [doc, expected] : cases) EXPECT_EQ(trace(doc), expected) << doc;

    xml::Reader reader("<a></b>");
    EXPECT_EQ(reader.next(), Event::Start);
    EXPECT_EQ(reader.next(), Event::Error);
    EXPECT_FALSE(reader.error().empty());
    EXPECT_EQ(reader.next(), Event::Error);
}

TEST(XmlReader, TagBoundariesWithQuotesAndOddNames) {
    const std::vector<std::pair<std::string_view, Trace>> cases = {
        {"<a b='x\"y>' c=\"q'r<>\"/><d/>", {"<a/", "<d/"}},  // each quote kind holds the other, '<' and '>'
        {"<a b=\"1\"c='2'></a >", {"<a", "/a"}},            // white space before an end tag's '>'
        {"<a\tb=\"1\"\n/>", {"<a/"}},
        {"<a></a/>", {"<a", "!"}},                           // "a/" is not the open element
        {"<a></a\tb>", {"<a", "!"}},
        {"<a=b/>", {"!"}},
        {"<a\"b/>", {"!"}},
        {"<a'b/>", {"!"}},
        {"<>", {"!"}},
        {"<a b=\"x\" <c/>", {"!"}},                          // '<' outside quotes
        {"<a b='never closed>", {"!"}},
        {"<a/", {"!"}},
    };
    for (const auto& [doc, expected] : cases) EXPECT_EQ(trace(doc), expected) << doc;
}

TEST(XmlReader, Utf8IsCheckedAtEveryOffsetOfALongText) {
    // Runs of ASCII are skipped in blocks: a bad sequence at any offset of a block is still found.
    const std::string ascii(40, 'x');
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        std::string bad = ascii, good = ascii;
        bad.insert(at, "\xC3(");
        good.insert(at, "\xC3\xA9");
        EXPECT_EQ(trace("<a>" + bad + "</a>"), Trace{"!"}) << at;
        EXPECT_EQ(trace("<a>" + good + "</a>"), (Trace{"<a", "'" + good, "/a"})) << at;
    }
}

TEST(XmlReader, OpenElementsAtTheEndAreNoError) {
    EXPECT_EQ(trace("<a><b>text"), (Trace{"<a", "<b", "'text"}));
    xml::Reader reader("<a><b>");
    reader.next();
    reader.next();
    EXPECT_EQ(reader.depth(), 2u);
    EXPECT_EQ(reader.next(), Event::Eof);
    EXPECT_EQ(reader.next(), Event::Eof);
}

TEST(XmlReader, DepthIsBounded) {
    std::string deep;
    for (int i = 0; i < 20; ++i) deep += "<a>";
    EXPECT_EQ(trace(deep, 20).back(), "<a");
    EXPECT_EQ(trace(deep, 19).back(), "!");
    // Self-closing tags never count as open.
    EXPECT_EQ(trace("<a><b/><b/></a>", 1).back(), "/a");

    // A million nested elements fail quickly at the default bound instead of exhausting memory.
    std::string bomb;
    for (int i = 0; i < 1'000'000; ++i) bomb += "<a>";
    xml::Reader reader(bomb);
    Event e;
    while ((e = reader.next()) == Event::Start) {}
    EXPECT_EQ(e, Event::Error);
    EXPECT_EQ(reader.depth(), xml::kMaxDepth);
}

TEST(XmlReader, AttributesAndNames) {
    xml::Reader reader(R"(<w:c r="B3" s = '1' t="s" broken x:val="a&amp;b&#9;c	d" bad="&nbsp;" />)");
    ASSERT_EQ(reader.next(), Event::Empty);
    EXPECT_EQ(reader.name(), "w:c");
    EXPECT_EQ(reader.local_name(), "c");
    EXPECT_EQ(reader.raw_attribute("r"), "B3");
    EXPECT_EQ(reader.raw_attribute("s"), "1");
    EXPECT_EQ(reader.raw_attribute("missing"), std::nullopt);
    std::string scratch;
    // Character references stay what they are; a literal tab becomes a space.
    EXPECT_EQ(reader.attribute("val", scratch), "a&b\tc d");
    EXPECT_EQ(reader.attribute("bad", scratch), std::nullopt);  // unknown entity: cannot be decoded
    EXPECT_EQ(reader.attribute("t", scratch), "s");

    std::vector<std::string> names;
    std::size_t cursor = 0;
    xml::Attribute a;
    while (reader.next_attribute(cursor, a)) names.emplace_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"r", "s", "t", "x:val", "bad"}));

    std::string out;
    EXPECT_TRUE(xml::append_attribute(out, "a\r\nb\nc"));
    EXPECT_EQ(out, "a b c");
    EXPECT_EQ(xml::local_name("a:b:c"), "b:c");
    EXPECT_EQ(xml::local_name("plain"), "plain");
}

TEST(XmlReader, TextAndTagsAreViewsIntoTheDocument) {
    const std::string doc = "<row r=\"1\"><c>12</c></row>";
    xml::Reader reader(doc);
    reader.next();
    EXPECT_EQ(reader.offset(), 0u);
    EXPECT_EQ(reader.end_offset(), 11u);
    reader.next();
    reader.next();
    EXPECT_EQ(reader.text(), "12");
    EXPECT_EQ(reader.text().data(), doc.data() + 14);
}

TEST(XmlReader, Utf8IsCheckedWhereverItStands) {
    // Long runs of ASCII are checked many bytes at a time: a multi-byte character or a bad byte must
    // be found at every offset, in and across those blocks, and at the very end.
    for (std::size_t at = 0; at <= 140; ++at) {
        const std::string filler(at, 'x'), after(150 - at, 'y');
        EXPECT_EQ(trace("<a>" + filler + "\xC3\xA9" + after + "</a>"), (Trace{"<a", "'" + filler + "\xC3\xA9" + after, "/a"})) << at;
        EXPECT_EQ(trace("<a>" + filler + "\xFF" + after + "</a>"), Trace{"!"}) << at;
        EXPECT_EQ(trace("<a>" + filler + "\xC3" + after + "</a>"), Trace{"!"}) << at;
    }
    EXPECT_EQ(trace("<a>" + std::string(200, 'x') + "</a>\xC3"), Trace{"!"});
}

TEST(XmlReader, LongTextArrivesInPiecesThatKeepReferencesAndLineEndsWhole) {
    std::string body;
    for (int i = 0; i < 40'000; ++i) body += i % 3 ? "ab&amp;c\r\n" : "d&#233;\r";
    const std::string doc = "<a>" + body + "</a>";
    std::string expected;
    xml::append_text(expected, body);
    for (const std::size_t piece : {1000, 4096, 65'536}) {
        Pieces source(doc, piece);
        xml::Reader reader(source);
        ASSERT_EQ(reader.next(), Event::Start);
        std::string text;
        std::size_t pieces = 0;
        Event e;
        while ((e = reader.next()) == Event::Text) {
            xml::append_text(text, reader.text());
            ++pieces;
        }
        EXPECT_EQ(e, Event::End) << piece;
        EXPECT_GT(pieces, 1u) << piece;  // the window never holds the whole text
        EXPECT_EQ(text, expected) << piece;
    }
}

TEST(XmlReader, ArrivingBytesThatAreCutDamagedOrNotUtf8) {
    const std::string doc = "<a><b>one</b><c x=\"1\"><d>two</d></c></a>";
    // Cut by a budget anywhere, even inside a tag or a reference: the document ends there, no error.
    for (std::size_t keep = 0; keep <= doc.size(); ++keep) {
        Pieces source(std::string_view(doc).substr(0, keep), 3, ByteSource::End::Cut);
        xml::Reader reader(source);
        const Trace seen = events(reader);
        EXPECT_TRUE(seen.empty() || seen.back() != "!") << keep;
        EXPECT_TRUE(reader.cut()) << keep;
    }
    // Damaged: reading fails, and says why.
    Pieces damaged(doc, 5, ByteSource::End::Damaged);
    xml::Reader broken(damaged);
    EXPECT_EQ(events(broken).back(), "!");
    EXPECT_TRUE(broken.source_damaged());

    // Bytes that are not UTF-8, a character split across pieces, read as U+FFFD when asked to.
    for (const std::size_t piece : {1, 2, 5}) {
        const std::string latin = "<a>Jos\xE9 \xC3\xA9t\xC3\xA9</a>";
        Pieces source(latin, piece);
        xml::Reader reader(source, xml::BadBytes::Replace);
        EXPECT_EQ(events(reader), (Trace{"<a", "'Jos\uFFFD \u00E9t\u00E9", "/a"})) << piece;
        EXPECT_TRUE(reader.replaced());
        // Without the repair the document fails, wherever the bad byte lands in what has arrived.
        EXPECT_EQ(streamed(latin, piece).back(), "!") << piece;
    }
}

TEST(XmlReader, SkipToALiteralAcrossPieces) {
    std::string rows;
    for (int i = 0; i < 5'000; ++i) rows += "<r><c>" + std::to_string(i) + "</c></r>";
    const std::string doc = "<t>" + rows + "</t><next/>";
    for (const std::size_t piece : {1, 7, 4096}) {
        Pieces source(doc, piece);
        xml::Reader reader(source);
        ASSERT_EQ(reader.next(), Event::Start);
        ASSERT_TRUE(reader.skip_to_literal("</t>"));
        EXPECT_EQ(events(reader), (Trace{"/t", "<next/"})) << piece;
        EXPECT_FALSE(reader.skip_to_literal("</t>"));
    }
}

TEST(XmlReader, ALongTagArrivingAFewBytesAtATime) {
    // Each refill reads the event again from its start; were it to take only the few bytes a source
    // gives at once, a long tag would be scanned once per piece.
    const std::string doc = "<a x=\"" + std::string(400'000, 'v') + "\"><b/></a>";
    Pieces source(doc, 3);
    xml::Reader reader(source);
    EXPECT_EQ(events(reader), (Trace{"<a", "<b/", "/a"}));
}
