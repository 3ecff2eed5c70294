/*
 * Wraps QXmlStreamReader so callers see only start elements, end elements and text, keeping a
 * nesting depth and turning XML that is nested too deep or malformed into an ImportError that
 * names the part.
 */
#include "XmlPart.h"

#include "ImportError.h"

XmlPart::XmlPart(const QByteArray& xml, const QString& partName)
    : reader_(xml)
    , partName_(partName) {}

bool XmlPart::Next() {
    for (;;) {
        // The depth drops one call late, on the read after an end element, so Depth() on an end
        // element still counts that element, just as it did on its start.
        if (token_ == QXmlStreamReader::EndElement)
            --depth_;
        token_ = reader_.readNext();
        switch (token_) {
        case QXmlStreamReader::StartElement:
            if (++depth_ > MaxDepth)
                throw ImportError(
                    QStringLiteral("“%1”嵌套过深，不是正常的 Office 文件。").arg(partName_));
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::Characters:
            return true;
        case QXmlStreamReader::EndDocument:
            return false;
        case QXmlStreamReader::Invalid:
            throw ImportError(QStringLiteral("“%1”不是完整的 XML（%2），文件可能已损坏。")
                                  .arg(partName_, reader_.errorString()));
        default:
            break;
        }
    }
}

QString XmlPart::Attribute(QStringView localName) const {
    for (const QXmlStreamAttribute& a : reader_.attributes())
        if (a.name() == localName)
            return a.value().toString();
    return {};
}
