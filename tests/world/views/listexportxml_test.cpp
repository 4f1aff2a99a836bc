// The XML form of the list export is read by a standard XML reader, whatever the cells hold.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

#include "persistence/listexport.h"

namespace kadrex {
namespace {

// The texts of the <title> and <col> elements, in order; empty with the reader's error.
QStringList ReadXml(const std::string& bytes, QString& error) {
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == u"col" || xml.name() == u"title")) {
            texts << xml.readElementText();
        }
    }
    error = xml.hasError() ? xml.errorString() : QString();
    return texts;
}

TEST(ListExportXml, MarkupCharactersAndWindows1252BytesReadBackAsWritten) {
    SListTable table;
    table.title = "Doubles & \"amis\"";
    table.columns = {"Nom"};
    table.rows = {{"a<b&c"}, {"\x80 \x8C\xE9 >"}};  // € Œé
    for (EListEncoding encoding : {EListEncoding::kWindows1252, EListEncoding::kUtf8}) {
        SListTable written = table;
        if (encoding == EListEncoding::kUtf8) {
            written.rows[1][0] = "\xE2\x82\xAC \xC5\x92\xC3\xA9 >";
        }
        QString error;
        const QStringList texts = ReadXml(FormatList(written, EListForm::kXml, encoding), error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Doubles & \"amis\""), QStringLiteral("Nom"),
                                      QStringLiteral("a<b&c"),
                                      QString::fromUtf8("\xE2\x82\xAC \xC5\x92\xC3\xA9 >")}));
    }
}

}  // namespace
}  // namespace kadrex
