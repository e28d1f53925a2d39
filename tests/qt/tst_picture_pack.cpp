#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <string>
#include <vector>

#include "model/HintPictures.h"
#include "qt/PicturePack.h"

// The picture pack as the build makes it: the drawn pictures are there under the names and at the
// sizes the windows use, and every picture hint shows a drawing of its own.
class TestPicturePack : public QObject {
    Q_OBJECT
private:
    static constexpr int kHintSize = 256;
    static constexpr int kCaptionBand = 40; // the caption band at the bottom of a worded hint

    static QImage pictureOf(const std::string& name) {
        return picturepack::picture(name).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Share of the pixels in which two pictures of equal size differ.
    static double differingShare(const QImage& a, const QImage& b) {
        long differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        return static_cast<double>(differing) / (a.width() * a.height());
    }
    static const std::vector<int>& hintIds() {
        static const std::vector<int> ids{21, 31, 32, 33, 41, 42, 51, 61, 71, 72, 73, 74, 75};
        return ids;
    }

private slots:
    void initTestCase() {
        QVERIFY(picturepack::load(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    void drawnPicturesHaveTheirNamesAndSizes() {
        std::vector<std::pair<std::string, QSize>> expected;
        for (int id : hintIds())
            for (int language : {0, 1, 3})
                expected.emplace_back(HintPictureName(id, language), QSize(kHintSize, kHintSize));
        for (const char* flag : {"DE", "EN", "CH", "FR"}) {
            expected.emplace_back(std::string(flag) + "_Flag", QSize(40, 26));
            expected.emplace_back(std::string(flag) + "_Flag24x24", QSize(24, 24));
        }
        expected.emplace_back("CEN_TS_BerRegel_QOR", QSize(40, 40));
        expected.emplace_back("TR047_BerRegel_QOR", QSize(40, 40));
        for (const auto& [name, size] : expected) {
            QVERIFY2(picturepack::hasPicture(name), name.c_str());
            QCOMPARE(pictureOf(name).size(), size);
        }
    }

    // Without the caption band, each hint id's drawing differs clearly from every other id's in the
    // same language (a shared sketch with a small mark added does not count as a drawing of its own).
    void everyHintShowsItsOwnDrawing() {
        const QRect drawing(0, 0, kHintSize, kHintSize - kCaptionBand);
        for (int language : {0, 1, 3}) {
            std::map<int, QImage> drawings;
            for (int id : hintIds())
                drawings[id] = pictureOf(HintPictureName(id, language)).copy(drawing);
            for (auto a = drawings.begin(); a != drawings.end(); ++a) {
                // nearly empty: hardly a pixel off the background (the colour of the top left corner)
                QImage blank(a->second.size(), QImage::Format_RGB32);
                blank.fill(a->second.pixel(0, 0));
                QVERIFY2(differingShare(a->second, blank) > 0.1,
                         qPrintable(QStringLiteral("hint %1 is nearly empty").arg(a->first)));
                for (auto b = std::next(a); b != drawings.end(); ++b)
                    QVERIFY2(differingShare(a->second, b->second) > 0.03,
                             qPrintable(QStringLiteral("hints %1 and %2 share their drawing (language %3)")
                                            .arg(a->first)
                                            .arg(b->first)
                                            .arg(language)));
            }
        }
    }

    // Pictures are kept once decoded, but only while their pack is loaded: without the pack a
    // name asked for before gives no picture, and the pack loaded again serves it as before.
    void picturesFollowThePackLoaded() {
        const std::string name = "DE_Flag";
        const QImage before = pictureOf(name);
        QVERIFY(!before.isNull());
        QVERIFY(picturepack::picture("NoSuchPicture").isNull());
        picturepack::unload();
        QVERIFY(picturepack::picture(name).isNull());
        QVERIFY(!picturepack::hasPicture(name));
        QVERIFY(picturepack::load(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
        QCOMPARE(pictureOf(name), before);
        QVERIFY(picturepack::picture("NoSuchPicture").isNull());
    }

    // Each picture is decoded in the format its name ends with; the pixels are those Qt's own
    // detection of the format gives, for every picture of the pack.
    void picturesDecodeAsQtDetectsThem() {
        const QDir root(QStringLiteral(":/Qorvane_Bib"));
        int compared = 0;
        for (const QString& file : root.entryList(QDir::Files)) {
            const QString suffix = file.section(u'.', -1);
            if (suffix != QLatin1String("png") && suffix != QLatin1String("gif")) continue;
            const std::string name = file.section(u'.', 0, -2).toStdString();
            const QImage detected = QPixmap(root.filePath(file)).toImage();
            QVERIFY2(!detected.isNull(), qPrintable(file));
            QCOMPARE(picturepack::picture(name).toImage(), detected);
            ++compared;
        }
        QVERIFY(compared > 40);
    }

    // A picture whose content is not of the format its name ends with (a bitmap named .png) is
    // still shown, as Qt's detection reads it.
    void aPictureOfAnotherFormatThanItsNameStillShows() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage drawn(7, 5, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        drawn.setPixel(3, 2, qRgb(200, 30, 40));
        QVERIFY(drawn.save(dir.filePath(QStringLiteral("Mislabelled.png")), "BMP"));
        QFile qrc(dir.filePath(QStringLiteral("pack.qrc")));
        QVERIFY(qrc.open(QIODevice::WriteOnly));
        qrc.write("<RCC><qresource prefix=\"/\"><file>Mislabelled.png</file></qresource></RCC>\n");
        qrc.close();
        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
        const QString pack = dir.filePath(QStringLiteral("pack.rcc"));
        QCOMPARE(
            QProcess::execute(rcc, {QStringLiteral("--binary"), QStringLiteral("-o"), pack, qrc.fileName()}),
            0);
        QVERIFY(picturepack::load(pack));
        const QImage shown =
            picturepack::picture("Mislabelled").toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(picturepack::load(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
        QCOMPARE(shown, drawn);
    }

    // Every hint has its caption band at the bottom, with a caption in it: the worded ones and the
    // load grid's component hints (a symbol and its unit) alike.
    void everyHintHasACaptionInItsBand() {
        const QRgb bandFill = qRgb(236, 240, 246);
        for (int id : hintIds())
            for (int language : {0, 1, 3}) {
                const QImage hint = pictureOf(HintPictureName(id, language));
                int fill = 0, ink = 0;
                for (int y = kHintSize - kCaptionBand + 1; y < kHintSize - 1; ++y)
                    for (int x = 1; x < kHintSize - 1; ++x) {
                        const QRgb p = hint.pixel(x, y);
                        fill += (p & 0xFFFFFF) == (bandFill & 0xFFFFFF);
                        ink += qGray(p) < 140;
                    }
                const int inside = (kCaptionBand - 2) * (kHintSize - 2);
                QVERIFY2(fill > inside / 2 && ink > 40,
                         qPrintable(QStringLiteral("hint %1 (language %2): band %3 px, caption %4 px")
                                        .arg(id)
                                        .arg(language)
                                        .arg(fill)
                                        .arg(ink)));
            }
    }

    // A hint cut from a drawn view shows each text of the view that it reaches whole: no label or
    // dimension is cut in two at the hint's edge (the build writes where each hint cut the view and
    // where the view's texts stand).
    void hintsCutFromAViewShowTheirTextsWhole() {
        QFile file(QStringLiteral(QORVANE_BINARY_DIR "/hint-layout.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString hint;
        QRectF cut;
        QStringList hints;
        int reached = 0;
        while (!file.atEnd()) {
            const QStringList f = QString::fromUtf8(file.readLine()).simplified().split(u' ');
            QVERIFY(f.size() >= 5);
            const int n = static_cast<int>(f.size());
            const QRectF box(QPointF(f[n - 4].toDouble(), f[n - 3].toDouble()),
                             QPointF(f[n - 2].toDouble(), f[n - 1].toDouble()));
            if (f[0] == QLatin1String("hint")) {
                hint = f[1];
                hints << hint;
                cut = box;
                continue;
            }
            if (!cut.intersects(box)) continue;
            ++reached;
            QVERIFY2(cut.contains(box),
                     qPrintable(QStringLiteral("hint %1 cuts a text: cut %2,%3-%4,%5, text %6,%7-%8,%9")
                                    .arg(hint)
                                    .arg(cut.left())
                                    .arg(cut.top())
                                    .arg(cut.right())
                                    .arg(cut.bottom())
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.right())
                                    .arg(box.bottom())));
        }
        hints.sort();
        QCOMPARE(hints.join(u' '), QStringLiteral("21 33 41 42 51 61 71 72 73 74 75"));
        QVERIFY(reached > 20);
    }

    // A worded hint carries its caption in the interface language: the bands of the three
    // languages differ, while the ids of the load grid's headers have one picture for all.
    void captionsFollowTheLanguage() {
        const QRect band(0, kHintSize - kCaptionBand, kHintSize, kCaptionBand);
        for (int id : hintIds()) {
            if (id >= 71 && id <= 73) {
                QCOMPARE(HintPictureName(id, 0), HintPictureName(id, 3));
                continue;
            }
            const QImage de = pictureOf(HintPictureName(id, 0)).copy(band);
            const QImage en = pictureOf(HintPictureName(id, 1)).copy(band);
            const QImage fr = pictureOf(HintPictureName(id, 3)).copy(band);
            QVERIFY2(de != en && en != fr && de != fr, qPrintable(QStringLiteral("hint %1").arg(id)));
        }
    }
};

QTEST_MAIN(TestPicturePack)
#include "tst_picture_pack.moc"
