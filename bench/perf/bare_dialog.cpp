// The yardstick of the start-up benchmark: a bare Qt 6 Widgets dialog of the
// name entry's size (297×338 client, the name entry's 305×365 outer size less
// the frame), with a caption, a line edit and a button. Nothing of the game
// is linked in.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Битоплав"));
    dialog.setFixedSize(305 - 8, 365 - 27);
    auto* caption = new QLabel(QStringLiteral("Введите своё имя"), &dialog);
    caption->move(90, 212);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(44, 238, 201, 24);
    auto* button = new QPushButton(QStringLiteral("Ввести"), &dialog);
    button->setGeometry(107, 274, 75, 25);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    edit->setFocus();
    return app.exec();
}
