/*
 * Holds one error number for the whole process, each new one overwriting the last, and translates
 * errno values into such numbers.
 */
#include "common/resultado_es.hpp"

#include <cerrno>

namespace {

int error_pendiente = 0;

}  // namespace

int resultado_es() {
  int r = error_pendiente;
  error_pendiente = 0;
  return r;
}

int error_es_pendiente() { return error_pendiente; }

void fija_error_es(int codigo) { error_pendiente = codigo; }

int codigo_error_es(int numero_errno, bool carpeta_existe) {
  switch (numero_errno) {
    case ENOENT:
      // ENOENT covers a missing file and a missing folder alike; the caller's flag separates them.
      return carpeta_existe ? 2 : 3;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return 5;
    case ENOSPC:
    case EDQUOT:
    case EIO:
    case EFBIG:
      return 101;
    default:
      // An errno not listed reads as access denied.
      return 5;
  }
}
