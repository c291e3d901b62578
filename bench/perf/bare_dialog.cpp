// The yardsticks of the benchmark, built by this project with nothing of the
// game linked in: a bare Qt 6 Widgets dialog of the name entry's size
// (297×338 client, the name entry's 305×365 outer size less the frame), with a
// caption, a line edit and a button.
//
// Built as the reference (BITOPLAV_REFERENCE, linked with SDL2), with
// --picture FILE --sound FILE it also shows one JPEG picture at half its size
// and plays one WAV through SDL2, closing the audio device when the sound has
// ended: what any Qt + SDL program of this kind pays, so that the game's own
// cost stands apart.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#ifdef BITOPLAV_REFERENCE
#include <SDL.h>
#endif

int main(int argc, char** argv)
{
    const char* picture = nullptr;
    const char* sound = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--picture") == 0)
            picture = argv[++i];
        else if (std::strcmp(argv[i], "--sound") == 0)
            sound = argv[++i];
    }
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Битоплав"));
    dialog.setFixedSize(305 - 8, 365 - 27);
    if (picture) {
        auto* image = new QLabel(&dialog);
        const QPixmap full(QString::fromLocal8Bit(picture));
        image->setPixmap(full.scaled(full.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        image->setGeometry(0, 0, 297, 200);
    }
    auto* caption = new QLabel(QStringLiteral("Введите своё имя"), &dialog);
    caption->move(90, 212);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(44, 238, 201, 24);
    auto* button = new QPushButton(QStringLiteral("Ввести"), &dialog);
    button->setGeometry(107, 274, 75, 25);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    edit->setFocus();

    QTimer closeAudio;
#ifdef BITOPLAV_REFERENCE
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_AudioDeviceID device = 0;
    if (sound && SDL_Init(SDL_INIT_AUDIO) == 0 && SDL_LoadWAV(sound, &wav, &data, &length) &&
        (device = SDL_OpenAudioDevice(nullptr, 0, &wav, nullptr, 0)) != 0) {
        SDL_QueueAudio(device, data, length);
        SDL_PauseAudioDevice(device, 0);
        QObject::connect(&closeAudio, &QTimer::timeout, [&closeAudio, device] {
            if (SDL_GetQueuedAudioSize(device) > 0) return;
            closeAudio.stop();
            SDL_CloseAudioDevice(device);
        });
        closeAudio.start(500);
    }
#else
    (void)sound;
#endif
    return app.exec();
}
