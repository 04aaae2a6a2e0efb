#include "common/SystemError.h"

#include <QFile>
#include <QLibrary>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString SystemErrorText(int error) {
    switch (error) {
    case EACCES: return QStringLiteral("Permiso denegado");
    case EPERM: return QStringLiteral("Operación no permitida");
    case ENOENT: return QStringLiteral("No existe el archivo o la carpeta");
    case ENOTDIR: return QStringLiteral("Una parte de la ruta no es una carpeta");
    case EISDIR: return QStringLiteral("Es una carpeta");
    case EEXIST: return QStringLiteral("El archivo ya existe");
    case ENOTEMPTY: return QStringLiteral("La carpeta no está vacía");
    case EROFS: return QStringLiteral("El disco es de solo lectura");
    case ENOSPC: return QStringLiteral("No queda espacio en el disco");
    case EDQUOT: return QStringLiteral("Se agotó la cuota de disco del usuario");
    case EFBIG: return QStringLiteral("El archivo es demasiado grande");
    case EIO: return QStringLiteral("Error de lectura o escritura en el disco");
    case ENAMETOOLONG: return QStringLiteral("El nombre del archivo es demasiado largo");
    case ELOOP: return QStringLiteral("Demasiados niveles de enlaces simbólicos");
    case EMFILE: return QStringLiteral("El programa tiene demasiados archivos abiertos");
    case ENFILE: return QStringLiteral("El sistema tiene demasiados archivos abiertos");
    case ENOMEM: return QStringLiteral("Memoria insuficiente");
    case EBUSY: return QStringLiteral("El dispositivo o el archivo está ocupado");
    case ETXTBSY: return QStringLiteral("El archivo está en uso por un programa");
    case EXDEV: return QStringLiteral("El archivo está en otro disco");
    case ENODEV:
    case ENXIO: return QStringLiteral("El dispositivo no existe");
    case ESTALE: return QStringLiteral("El archivo de la red ya no está disponible");
    case ENOLCK: return QStringLiteral("No quedan bloqueos de archivo disponibles");
    case EAGAIN: return QStringLiteral("El recurso no está disponible por el momento");
    case EINTR: return QStringLiteral("La operación fue interrumpida");
    case ETIMEDOUT: return QStringLiteral("Se agotó el tiempo de espera");
    case EINVAL: return QStringLiteral("Argumento no válido");
    default: return QStringLiteral("Error del sistema número %1").arg(error);
    }
}

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* reason) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = SystemErrorText(errno);
        return std::nullopt;
    }
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    QByteArray content;
    char block[1 << 16];
    while (error == 0) {
        const ssize_t read = ::read(fd, block, sizeof block);
        if (read > 0) content.append(block, read);
        else if (read == 0) break;
        else if (errno != EINTR) error = errno;
    }
    ::close(fd);
    if (error == 0) return content;
    *reason = SystemErrorText(error);
    return std::nullopt;
}

QString LibraryLoadFailure(const QLibrary& library) {
    const QString name = library.fileName();
    if (!name.contains(QLatin1Char('/'))) return QStringLiteral("La biblioteca no está instalada en este equipo");
    struct stat info {};
    if (::stat(QFile::encodeName(name).constData(), &info) != 0) return SystemErrorText(errno);
    if (S_ISDIR(info.st_mode)) return SystemErrorText(EISDIR);
    return QStringLiteral("El archivo no es una biblioteca que este equipo pueda cargar, o le falta otra biblioteca "
                          "de la que depende");
}
