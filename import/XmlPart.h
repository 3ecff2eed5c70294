#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// One XML part of a container, read token by token with QXmlStreamReader (by
// local name, so prefixes such as "x:c" do not matter). Nesting deeper than
// MaxDepth and malformed XML raise ImportError naming the part.
class XmlPart final {
public:
    static constexpr int MaxDepth = 128;

    XmlPart(const QByteArray& xml, const QString& partName);

    // The next start or end element or text; false at the end of the part.
    bool Next();
    bool IsStart() const { return token_ == QXmlStreamReader::StartElement; }
    bool IsEnd() const { return token_ == QXmlStreamReader::EndElement; }
    bool IsText() const { return token_ == QXmlStreamReader::Characters; }
    bool IsStart(QStringView localName) const { return IsStart() && Name() == localName; }
    bool IsEnd(QStringView localName) const { return IsEnd() && Name() == localName; }
    QStringView Name() const { return reader_.name(); }
    QStringView Text() const { return reader_.text(); }
    QString Attribute(QStringView localName) const;
    int Depth() const { return depth_; }

private:
    QXmlStreamReader reader_;
    QString partName_;
    QXmlStreamReader::TokenType token_ = QXmlStreamReader::NoToken;
    int depth_ = 0;
};
