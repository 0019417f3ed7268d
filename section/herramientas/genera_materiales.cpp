// Writes the template material files of the program folder into the folder given as argument
// (for the repository: data/Materiales). The section tests compare the stored files with a fresh
// copy, so run this after any change to the material writer or the standard laws.

#include <exception>
#include <filesystem>
#include <iostream>

#include "common/ruta.hpp"
#include "section/materiales.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: genera_materiales <carpeta>\n";
    return 2;
  }
  try {
    const std::filesystem::path carpeta = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(carpeta);
    escribe_materiales_plantilla(ruta_sistema(carpeta));
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
