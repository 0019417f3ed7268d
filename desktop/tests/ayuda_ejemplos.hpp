#pragma once
// What the drivers of the example jobs (prueba_ejemplos.cpp and the conductores_*.cpp files beside
// it) share: the record of a run, opening another program of the suite as `golt <name> [<file>]`
// does, reading what the windows on screen show, and pressing a button as the user does.
//
// Each driver is what a user does from the window that the row's command opens; its key is the
// example's folder under data/ejemplos (the program's `golt` name, "prontuario" for `golt` alone).

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/programas.hpp"
#include "ui/form.hpp"

namespace prueba {

// What a driver works with: the example's copy and what it has seen on the way.
struct RecorridoEjemplo {
  // The example's file in the scratch folder, or its folder when the row names a folder (a program
  // that opens its data through its own dialogs).
  std::filesystem::path archivo;
  std::filesystem::path carpeta;    // the example's folder in the scratch folder
  std::vector<std::string> vistos;  // status lines and the last lines of logs read on the way
  // Every text of the windows on screen read on the way: captions, fields, lists, log lines.
  std::vector<std::string> en_pantalla;
};

// Opens another program of the suite, as `golt <name> <file>` (or `golt <name>` when `archivo` is
// empty) would after the same start-up (the windows exist already): the file is taken by the
// program's own opening and the window is shown.
template <class Ventana>
Ventana& abre_programa(const std::string& nombre, const std::filesystem::path& archivo = {}) {
  std::vector<std::string> argumentos{nombre};
  if (!archivo.empty()) argumentos.push_back(archivo.string());
  const app::PeticionPrograma p = app::interpreta_argumentos(argumentos);
  if (!p.error.empty() || p.programa == nullptr)
    throw std::runtime_error("golt " + nombre + ": " + p.error);
  auto* v = dynamic_cast<Ventana*>(app::ventana_programa(p.programa));
  if (v == nullptr) throw std::runtime_error("golt " + nombre + ": no abre su ventana");
  v->Show();
  return *v;
}

// The texts of the status bars and the last line of the logs of every window on screen, and every
// text those windows show.
void anota_lo_visto(RecorridoEjemplo& r);

// Presses the window's button of that name as the user does (through the dispatch).
void pulsa_boton(ui::Form& w, const std::string& nombre);

// Stops the run when a value read from a window or a file is not the hand calculation's within
// `tolerancia` (absolute), naming what was compared.
void exige_a_mano(const std::string& que, double leido, double a_mano, double tolerancia);

// The next file dialog is answered with this file (in the system's form, as a dialog returns it).
void responde_con_archivo(const std::filesystem::path& archivo);

// True when a "\" of the line stands between levels of a path: next to a name that `nombres`
// holds (in upper case: the levels of the job's folder and of every file in it). A "\" of
// another use (a column heading "Hip\Num.") is not a file name.
bool nombra_ruta_sistema(const std::string& linea, const std::set<std::string>& nombres);

// The header lines of the text files `revisar` of `carpeta` (relative names) that name a path in
// the system's form, each as "<file>, línea <n>: <line>": the first lines of each (a listing's
// banner, title and the names of its sources), the levels those of `carpeta` and of `todos`
// (the folder's files). A binary file (a NUL in those lines) has none.
std::vector<std::string> cabeceras_con_ruta_sistema(const std::filesystem::path& carpeta,
                                                    const std::vector<std::string>& todos,
                                                    const std::vector<std::string>& revisar);

using ConductorEjemplo = std::function<void(ui::Form&, RecorridoEjemplo&)>;
using TablaConductores = std::map<std::string, ConductorEjemplo>;

// The drivers, by example folder, in groups; each group's rows run as one test.
const TablaConductores& conductores_bases();       // prueba_ejemplos.cpp: the first examples
const TablaConductores& conductores_calculo();     // design tools, sections and the crack database
const TablaConductores& conductores_resultados();  // result viewers, calibration and reports
const TablaConductores& conductores_puentes();     // the time-dependent analysis and deck results
const TablaConductores& conductores_prontuario();  // the handbook's main window
const TablaConductores& conductores_dibujo();      // the drawing suite's tools

}  // namespace prueba
