// Writes the template material files of the program folder:
//   genera_materiales <folder> [<accidental folder>]
// the persistent templates into the first folder (for the repository: data/Materiales) and, when
// a second folder is given, the accidental-situation templates into it (data/MaterialesAcc),
// their pivot fibre's law taken from the first. The section tests compare the stored files with a
// fresh copy, so run this after any change to the material writer or the standard laws.

#include <exception>
#include <filesystem>
#include <iostream>

#include "common/ruta.hpp"
#include "section/materiales.hpp"
#include "section/plantillas_accidentales.hpp"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "uso: genera_materiales <carpeta> [<carpeta_accidental>]\n";
    return 2;
  }
  try {
    const std::filesystem::path carpeta = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(carpeta);
    escribe_materiales_plantilla(ruta_sistema(carpeta));
    if (argc == 3) {
      const std::filesystem::path accidental = std::filesystem::absolute(argv[2]);
      std::filesystem::create_directories(accidental);
      escribe_materiales_plantilla_accidental(ruta_sistema(accidental), ruta_sistema(carpeta));
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
