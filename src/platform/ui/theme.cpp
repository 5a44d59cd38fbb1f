#include "platform/ui/theme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QTranslator>

namespace ledgerbox {
namespace {

QByteArray resource(const QString& name) {
    QFile file(":/platform/ui/" + name);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup) return false;
        if (hint == SH_DialogButtonLayout) return 0;  // Yes before No, OK before Cancel
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (which) {
            case SP_MessageBoxInformation: return icon("about");
            case SP_MessageBoxQuestion: return icon("help");
            case SP_MessageBoxWarning: return icon("warning", QColor(0xd9, 0x77, 0x06));
            case SP_MessageBoxCritical: return icon("stop", QColor(0xc6, 0x28, 0x28));
            case SP_LineEditClearButton: return icon("close", colors::muted);
            default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

QPalette light_palette() {
    QPalette palette(Qt::white, colors::paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors::ink);
        palette.setColor(QPalette::Disabled, role, QColor(0x8a, 0x94, 0xa1));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf8, 0xfa, 0xfc));
    palette.setColor(QPalette::Highlight, colors::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, colors::accent);
    return palette;
}

}  // namespace

QString chinese_face() {
    static const QString face = [] {
        for (const char* wanted : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC"})
            if (QFontDatabase::hasFamily(wanted)) return QString(wanted);
        return QFontDatabase::families(QFontDatabase::SimplifiedChinese).value(0);
    }();
    return face;
}

void apply_theme() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(new Style);
    QApplication::setPalette(light_palette());
    QFont font(chinese_face());
    font.setPixelSize(14);
    QApplication::setFont(font);
    qApp->setStyleSheet(resource("theme.qss"));
    QApplication::setWindowIcon(icon_picture("ledgerbox", 64));
}

bool has_icon(const QString& name) { return !resource("icons/" + name + ".svg").isEmpty(); }

QPixmap icon_picture(const QString& name, int size, QColor color) {
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(QSize(size, size) * ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QSvgRenderer(resource("icons/" + name + ".svg").replace("currentColor", color.name().toLatin1()))
            .render(&painter);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon icon(const QString& name, QColor color) {
    if (name.isEmpty()) return {};
    QIcon sizes(icon_picture(name, 16, color));
    sizes.addPixmap(icon_picture(name, 48, color));
    return sizes;
}

}  // namespace ledgerbox
