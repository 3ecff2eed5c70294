#pragma once

#include <QByteArray>
#include <QString>

// The text of a file in the encodings question files come in: UTF-8 with or
// without a BOM, UTF-16 with a BOM, otherwise GB18030 (which holds GBK and
// GB2312), as Excel and Notepad save on Chinese systems. Raises ImportError for
// bytes that are no text in any of them.
QString DecodeQuestionText(const QByteArray& bytes);
