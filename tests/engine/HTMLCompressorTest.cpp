/*
 * Takes the HTML compressor object through its cycle of load, compress and save, and checks the
 * status messages it sends on the way. A save succeeds only after a compression that left some
 * text, and a new load starts the cycle again. The status handler runs in the middle of a
 * compression, which the tests use to change options or to throw.
 */
#include "engine/HTMLCompressor.h"

#include "tests/harness/Sandbox.h"

using testing::ElementsAre;

namespace {

// Statuses collects messages for the whole test and is not cleared between loads. React, when set,
// runs after each message has been added, so it can count them.
class HTMLCompressor : public testing::Test
{
protected:
    HTMLCompressor()
    {
        Compressor.OnStatus = [this](QObject* Sender, const QString& Status) {
            EXPECT_EQ(Sender, &Compressor);
            Statuses.append(Status);
            if (React)
                React();
        };
    }

    bool Load(std::string_view Page) { return Compressor.LoadFromFile(Files.Write("in", Page)); }
    bool Save() { return Compressor.SaveToFile(Files.Path("out")); }

    TSandbox Files;
    THTMLCompressor Compressor;
    QStringList Statuses;
    std::function<void()> React;
};

} // namespace

TEST_F(HTMLCompressor, AnnouncesItsGroupsOncePerLoad)
{
    Compressor.BlockquoteToUl = true;
    ASSERT_TRUE(Load("a  b"));
    EXPECT_FALSE(Save()) << "not compressed yet";
    EXPECT_EQ(Files.Read("out"), "<missing>");

    Compressor.Compress();
    // The second call has nothing left to do and must not announce anything again.
    Compressor.Compress();
    EXPECT_THAT(Statuses, ElementsAre("Removing superflious inverted commas in tags",
                                      "Removing all returns (CRLF)", "Removing Extra Spaces",
                                      "Replacing Simple Tags", "Replacing Blockquote", "Replacing Center"));
    EXPECT_TRUE(Save());
    EXPECT_TRUE(Compressor.SaveToFile(Files.Path("in")));
    EXPECT_EQ(Files.Read("out"), "a b");
    EXPECT_EQ(Files.Read("in"), "a b");
    EXPECT_FALSE(Compressor.SaveToFile(Files.Folder("folder")));
}

TEST_F(HTMLCompressor, AHandlerCanChangeTheGroupsToCome)
{
    React = [this] {
        // Set at the first message, this still affects the later groups, so each option is read
        // when its group's turn comes.
        Compressor.AllReturns = Compressor.Spaces = Compressor.SimpleTags = Compressor.Center = false;
    };
    Load("a  b\n\n");
    Compressor.Compress();
    Save();
    EXPECT_THAT(Statuses, ElementsAre(testing::_, "Removing returns (CRLF)"));
    EXPECT_EQ(Files.Read("out"), "a  b\n");
}

TEST_F(HTMLCompressor, AnExceptionLeavesTheTextLoaded)
{
    React = [this] {
        // The fourth message follows the space group, so the double space is already gone from the
        // text in work. The count then passes four, and the second Compress is not interrupted.
        if (Statuses.size() == 4)
            throw std::runtime_error("stop");
    };
    Load("a  b");
    EXPECT_THROW(Compressor.Compress(), std::runtime_error);
    EXPECT_FALSE(Save());

    Compressor.Spaces = false;
    Compressor.Compress();
    Save();
    EXPECT_EQ(Files.Read("out"), "a  b");
}

TEST_F(HTMLCompressor, AnEmptyResultIsNotSaved)
{
    // The empty page has to come first, because the messages of the other page would stay in
    // Statuses.
    for (const char* Page : {"", "<!--webbot x-->"}) {
        EXPECT_TRUE(Load(Page));
        Compressor.Compress();
        EXPECT_EQ(Statuses.isEmpty(), *Page == '\0');
        EXPECT_FALSE(Save());
    }
    EXPECT_EQ(Files.Read("out"), "<missing>");
}

TEST_F(HTMLCompressor, AFailedLoadLeavesItEmpty)
{
    // File modes do not hold back root, so the read-only case needs an ordinary user.
    const TOrdinaryUser User;
    Files.Write("read-only", "a");
    Files.SetMode("read-only", 0444);
    // Extends the file to 2 GiB without writing the data. The LL suffix matters, as 2 << 30 does
    // not fit a 32-bit int.
    QFile::resize(Files.Write("huge"), 2LL << 30);
    for (const QString& Path :
         {Files.Path("missing"), Files.Path("read-only"), Files.Path("huge"), Files.Fifo("fifo"),
          Files.Write("little", "\xFF\xFE  "), Files.Write("big", "\xFE\xFF  ")}) {
        // A finished result is prepared each time, so the failed load has something to discard.
        ASSERT_TRUE(Load("a"));
        Compressor.Compress();
        EXPECT_FALSE(Compressor.LoadFromFile(Path)) << qPrintable(Path);
        Compressor.Compress();
        EXPECT_FALSE(Save());
    }
}
