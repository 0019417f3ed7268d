// Writes the default sections of the program folder:
//   genera_secciones <folder>
// (for the repository: data/Secciones). The handbook tests compare the stored files with a fresh copy,
// so run this after any change to the section writer, the profile builder or the plate sections.

#include <exception>
#include <filesystem>
#include <iostream>

#include "section/secciones_defecto.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: genera_secciones <carpeta>\n";
    return 2;
  }
  try {
    escribe_secciones_defecto(std::filesystem::absolute(argv[1]));
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
