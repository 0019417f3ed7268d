#pragma once
// The files of one calculation run and the last line of its status bar.
//
// A run writes its results beside the job (TituloObra's folder, and CarpetaVmr's when it is
// another): the heads and blocks of .DES, .ESF, .SIG …, the section histories, the restart file,
// the temperature listing. Which of them a run wrote is found by comparing its folders before and
// after: a file that is new, or whose size or time of last writing changed, is the run's. The
// job's data files (".VMR", ".MTA" and the hypothesis files ".hip" other than the run's own
// accumulated loads 996 and 997) are never counted as the run's, whatever happens to them.
//
// A run that ends normally removes its scratch files and names the others in its status bar; a
// run that is abandoned (any exception
// that ends the request) removes them, so that no result of a half-done run is left beside the
// model, and says in its status bar why it stopped. Files the run did not touch (a previous
// run's among them) stay as they were.
//
// Names are in the system's form ("\"); the status texts show them in the host's.

#include <functional>
#include <string>
#include <vector>

#include "common/archivos_calculo.hpp"
#include "common/salida_estado.hpp"
#include "vasmo/engine/calculo_en_curso_vasmo.hpp"  // calculo_en_curso

class ArchivosCalculoVasmo {
 public:
  // Notes the files of the job's folders as they are now.
  ArchivosCalculoVasmo();

  // The run's files so far, as system paths sorted by name.
  std::vector<std::string> escritos() const;
  // Removes the run's files; how many were removed.
  int descarta() const;
  // Removes the run's scratch files (the temperature listing "Temperaturas.TMP"), which a run
  // that ends well does not leave either; how many were removed.
  int descarta_auxiliares() const;
  // The job's folder as the user reads it.
  std::string carpeta_pantalla() const;

 private:
  ArchivosCalculo archivos_;
};

// The closing line of a finished run: "<que> terminado: <n> archivos escritos en <folder> (<the
// first names>, …)", the job's own result files (<job>.<ext>) named first. With a warning of the
// run (`aviso`, not empty) the names give way to it, which a status bar has room for only so:
// "<que> terminado: <n> archivos escritos en <folder>. <aviso>".
std::string texto_calculo_terminado(const std::string& que, const ArchivosCalculoVasmo& archivos,
                                    const std::string& aviso = "");
// Runs `calculo` (one whole run named `que`, as "Cálculo" or "Cálculo Trost") and ends it with
// its closing line in `barra` and, when it is another one, in the main window's status bar. An
// exception out of the run removes the run's files, writes the suite's line of a stopped run,
// "<que> detenido (<why>): no queda ningún archivo de esta ejecución." (linea_ejecucion_detenida;
// <why> the last message the run showed, for a halt that follows a message; "a petición del
// usuario" when the user stopped it) and goes on out of here. A run that finishes
// writes the system dumps it kept (escribe_volcados_sistema) and removes its scratch files
// (descarta_auxiliares) before its closing line. Whichever
// way the run ends, what it kept in memory for itself is forgotten (olvida_memoria_calculo).
// `aviso`, when given, is a warning the run may leave there: a finished run's closing line ends
// with it when it is not empty (texto_calculo_terminado).
void ejecuta_calculo_con_cierre(const std::string& que, SalidaEstado* barra,
                                const std::function<void()>& calculo,
                                const std::string* aviso = nullptr);
