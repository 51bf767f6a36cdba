#include "reports/PdfOutline.h"

#include <QRegularExpression>
#include <map>

namespace {

// A text string of the outline: UTF-16BE with its byte-order mark, written in hex.
QByteArray pdfText(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// The last match of `pattern` in the end of the PDF, where its trailer is.
QRegularExpressionMatch lastMatch(const QByteArray &pdf, const QString &pattern)
{
    const QString text = QString::fromLatin1(pdf.right(8192));
    QRegularExpressionMatch last;
    for (const auto &m :
         QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).globalMatch(text))
        last = m;
    return last;
}

// Where each object starts, from a classic cross-reference table at `xref`.
using ObjectOffsets = std::map<int, qint64>;
bool readXref(const QByteArray &pdf, qint64 xref, ObjectOffsets &offsets)
{
    if (xref <= 0 || xref >= pdf.size() || !pdf.mid(xref, 4).startsWith("xref"))
        return false;
    qsizetype pos = pdf.indexOf('\n', xref) + 1;
    while (pos > 0 && pos < pdf.size()) {
        const qsizetype lineEnd = pdf.indexOf('\n', pos);
        if (lineEnd < 0)
            return false;
        const QList<QByteArray> head = pdf.mid(pos, lineEnd - pos).trimmed().split(' ');
        if (head.size() != 2)
            break; // "trailer"
        const int first = head[0].toInt();
        const int n = head[1].toInt();
        pos = lineEnd + 1;
        for (int i = 0; i < n; ++i, pos += 20) {
            if (pos + 18 > pdf.size())
                return false;
            if (pdf.at(pos + 17) == 'n')
                offsets[first + i] = pdf.mid(pos, 10).toLongLong();
        }
    }
    return !offsets.empty();
}

// The body of object `number` ("<< … >>").
QByteArray objectBody(const QByteArray &pdf, const ObjectOffsets &offsets, int number)
{
    const auto it = offsets.find(number);
    if (it == offsets.end())
        return {};
    const QByteArray head = QByteArray::number(number) + " 0 obj";
    if (pdf.mid(it->second, head.size()) != head)
        return {};
    const qsizetype start = it->second + head.size();
    const qsizetype end = pdf.indexOf("endobj", start);
    if (end < 0)
        return {};
    return pdf.mid(start, end - start).trimmed();
}

// The page objects under a node of the page tree, in reading order.
bool collectPages(const QByteArray &pdf, const ObjectOffsets &offsets, int node, QList<int> &pages,
                  int depth = 0)
{
    const QString body = QString::fromLatin1(objectBody(pdf, offsets, node));
    if (body.isEmpty() || depth > 32)
        return false;
    if (!body.contains(QRegularExpression(QStringLiteral(R"(/Type\s*/Pages\b)")))) {
        pages.append(node);
        return true;
    }
    const auto kids = QRegularExpression(QStringLiteral(R"(/Kids\s*\[([^\]]*)\])")).match(body);
    if (!kids.hasMatch())
        return false;
    for (const auto &m : QRegularExpression(QStringLiteral(R"((\d+)\s+0\s+R)")).globalMatch(kids.captured(1)))
        if (!collectPages(pdf, offsets, m.captured(1).toInt(), pages, depth + 1))
            return false;
    return true;
}

} // namespace

Status AddPdfOutline(QByteArray &pdf, const QList<PdfOutlineEntry> &entries)
{
    Result<QByteArray> update = PdfOutlineUpdate(pdf, entries);
    if (!update)
        return Status::failure(update.message);
    pdf += *update;
    return Status::success();
}

Result<QByteArray> PdfOutlineUpdate(const QByteArray &pdf, const QList<PdfOutlineEntry> &entries)
{
    const auto fault = [](const char *why) {
        return Result<QByteArray>::failure(
            QStringLiteral("PDF-filens innehållsförteckning kunde inte skrivas: ") +
            QString::fromLatin1(why));
    };
    QByteArray out;
    if (entries.isEmpty())
        return Result<QByteArray>::success(out);

    const auto trailer = lastMatch(pdf, QStringLiteral(R"(trailer\s*<<(.*?)>>\s*startxref\s*(\d+))"));
    if (!trailer.hasMatch())
        return fault("ingen trailer");
    const QString trailerBody = trailer.captured(1);
    const qint64 previousXref = trailer.captured(2).toLongLong();
    const auto size = QRegularExpression(QStringLiteral(R"(/Size\s+(\d+))")).match(trailerBody);
    const auto root = QRegularExpression(QStringLiteral(R"(/Root\s+(\d+)\s+0\s+R)")).match(trailerBody);
    const auto info = QRegularExpression(QStringLiteral(R"(/Info\s+(\d+)\s+0\s+R)")).match(trailerBody);
    if (!size.hasMatch() || !root.hasMatch())
        return fault("trailern saknar /Size eller /Root");
    const int firstFree = size.captured(1).toInt();
    const int catalogNumber = root.captured(1).toInt();

    ObjectOffsets offsets;
    if (!readXref(pdf, previousXref, offsets))
        return fault("ingen läsbar korsreferenstabell");
    QByteArray catalog = objectBody(pdf, offsets, catalogNumber);
    const auto pagesRef =
        QRegularExpression(QStringLiteral(R"(/Pages\s+(\d+)\s+0\s+R)")).match(QString::fromLatin1(catalog));
    if (!catalog.startsWith("<<") || !catalog.endsWith(">>") || !pagesRef.hasMatch())
        return fault("katalogen går inte att läsa");
    QList<int> pageObjects;
    if (!collectPages(pdf, offsets, pagesRef.captured(1).toInt(), pageObjects) || pageObjects.isEmpty())
        return fault("sidträdet går inte att läsa");

    // Object numbers: the outline root, then one per entry.
    const int outlineRoot = firstFree;
    const int firstItem = firstFree + 1;
    const int count = int(entries.size());
    std::map<int, QByteArray> objects;
    std::map<int, qint64> written;
    for (int i = 0; i < count; ++i) {
        const int page = std::clamp(entries[i].page, 0, int(pageObjects.size()) - 1);
        QByteArray item = "<<\n/Title " + pdfText(entries[i].title) + "\n/Parent " +
                          QByteArray::number(outlineRoot) + " 0 R\n";
        if (i > 0)
            item += "/Prev " + QByteArray::number(firstItem + i - 1) + " 0 R\n";
        if (i + 1 < count)
            item += "/Next " + QByteArray::number(firstItem + i + 1) + " 0 R\n";
        item += "/Dest [" + QByteArray::number(pageObjects[page]) + " 0 R /XYZ null null null]\n";
        objects[firstItem + i] = item + ">>";
    }
    objects[outlineRoot] = "<<\n/Type /Outlines\n/First " + QByteArray::number(firstItem) + " 0 R\n/Last " +
                           QByteArray::number(firstItem + count - 1) + " 0 R\n/Count " +
                           QByteArray::number(count) + "\n>>";
    catalog.chop(2);
    catalog += "/Outlines " + QByteArray::number(outlineRoot) + " 0 R\n/PageMode /UseOutlines\n>>";
    objects[catalogNumber] = catalog;

    if (!pdf.endsWith('\n'))
        out += '\n';
    for (const auto &[number, body] : objects) {
        written[number] = pdf.size() + out.size();
        out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    const qint64 xref = pdf.size() + out.size();
    out += "xref\n";
    // Subsections of consecutive numbers; each entry is exactly 20 bytes.
    for (auto it = written.begin(); it != written.end();) {
        auto end = it;
        int n = it->first;
        while (end != written.end() && end->first == n) {
            ++end;
            ++n;
        }
        out += QByteArray::number(it->first) + ' ' + QByteArray::number(n - it->first) + '\n';
        for (; it != end; ++it)
            out += QByteArray::number(it->second).rightJustified(10, '0') + " 00000 n \n";
    }
    out += "trailer\n<<\n/Size " + QByteArray::number(firstItem + count) + "\n/Root " +
           QByteArray::number(catalogNumber) + " 0 R\n";
    if (info.hasMatch())
        out += "/Info " + info.captured(1).toLatin1() + " 0 R\n";
    out += "/Prev " + QByteArray::number(previousXref) + "\n>>\nstartxref\n" + QByteArray::number(xref) +
           "\n%%EOF\n";
    return Result<QByteArray>::success(out);
}
