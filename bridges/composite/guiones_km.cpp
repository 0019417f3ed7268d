// Run scripts of the frame program's file sets.

#include "bridges/composite/guiones_km.hpp"

#include <initializer_list>

#include "bridges/composite/cargas_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

// Writes the batch files that run the frame program, one command per line in the order they must
// execute: structure, load cases, solution, then results. Three sets have fixed command lists and
// go through one helper; the elevation set builds its script step by step, because it depends on
// the seismic flag and on the globals for prestressing, spans, settlements and modes. Those
// globals must therefore be final before the elevation script is written.
void escribe_lineas_guion(TArchivoTexto& f, std::initializer_list<const char*> lineas) {
  for (const char* l : lineas) f.escribe_linea(l);
}

void escribe_guion(const std::string& carpeta, std::initializer_list<const char*> lineas) {
  escribe_archivo_km(carpeta, "bat.bat",
                     [&](TArchivoTexto& f) { escribe_lineas_guion(f, lineas); });
}

}  // namespace

void escribe_bat_tablero(const std::string& carpeta) {
  escribe_guion(carpeta, {"KMS KMS.INP KMS.OUT", "KMB", "KML KML.INP KML.OUT",
                          "KMR KMR.INP KMR.OUT", "KMR KMR1.INP KMR1.OUT", "KMR KMR2.INP KMR2.OUT"});
}

void escribe_bat_tablero_els(const std::string& carpeta) {
  escribe_guion(carpeta, {"KMS KMS.INP KMS.OUT", "KMB", "KML KML.INP KML.OUT",
                          "KMR KMR.INP KMR.OUT", "KMR KMR1.INP KMR1.OUT", "KMR KMR2.INP KMR2.OUT",
                          "KMR KMR3.INP KMR3.OUT", "KMR KMR4.INP KMR4.OUT"});
}

void escribe_bat_prueba_carga(const std::string& carpeta) {
  escribe_guion(carpeta,
                {"KMS KMS.INP KMS.OUT", "KMB", "KML KML.INP KML.OUT", "KMR KMR.INP KMR.OUT"});
}

void escribe_bat_pilas(const std::string& carpeta, bool sismo) {
  // Shared tail of the elevation scripts: it closes bat.bat without the seismic action and is the
  // whole of bat2.bat with it, so a result command added here reaches both cases.
  const auto resultados = [sismo](TArchivoTexto& f) {
    escribe_lineas_guion(f,
                         {"KMR KMR.INP KMR.OUT", "KMR KMR1.INP KMR1.OUT", "KMR KMR2.INP KMR2.OUT",
                          "KMR KMR3.INP KMR3.OUT", "KMR KMR4.INP KMR4.OUT", "KMR KMR5.INP KMR5.OUT",
                          "KMR KMR6.INP KMR6.OUT", "KMR KMR8.INP KMR8.OUT"});
    if (sismo)
      escribe_lineas_guion(
          f, {"KMR KMR7.INP KMR7.OUT", "KMR KMR13.INP KMR13.OUT", "KMR KMR14.INP KMR14.OUT",
              "KMR KMR20.INP KMR20.OUT", "KMR KMR21.INP KMR21.OUT", "KMR KMR22.INP KMR22.OUT",
              "KMR KMR12.INP KMR12.OUT"});
  };
  escribe_archivo_km(carpeta, "bat.bat", [&](TArchivoTexto& f) {
    f.escribe_linea("KMS KMS.INP KMS.OUT");
    // KMV sits between the structure and the load cases, and appears only when the global count of
    // prestressing families is positive.
    if (NumeroFamiliasPretensado > 0) f.escribe_linea("KMV KMV.INP KMV.OUT");
    escribe_lineas_guion(f, {"KMB", "KML KML.INP KML.OUT"});
    // This return leaves only the lambda; control goes on to the bat2.bat test below, which is
    // then false.
    if (!sismo) {
      resultados(f);
      return;
    }
    escribe_lineas_guion(f, {"KMS KMS1.INP KMS1.OUT", "KML KML1.INP KML1.OUT"});
    // The first case after the static cases and the modes: where the dynamic module goes on.
    const int siguiente =
        caso_base_modos_km(NumeroVanos, DescensoApoyos) + NumeroValoresPropios + 1;
    // With a base of 30 and 12 modes, the modes take cases 31 to 42 and the file receives 43. It
    // lies in the project folder, not the set's, so successive seismic elevation sets write the
    // same path.
    TArchivoTexto din;
    crea_archivo_zir(din, CarpetaProyecto + "DIN.HIP");
    din.escribe_linea(entero_a_texto(siguiente));
    din.cierra();
    // PAUSE keeps the console open on these messages; the result commands stay out of this script
    // because the dynamic module has to run first.
    escribe_lineas_guion(f, {"ECHO EJECUTAR MODULO ZAdEdu Opción Pilas EN MENU VOv1",
                             "ECHO EJECUTAR POSTERIORMENTE BAT2.BAT QUE CONTIENE",
                             "ECHO SOLAMENTE RESULTADOS A CONTINUACION", "PAUSE"});
  });
  if (sismo) escribe_archivo_km(carpeta, "bat2.bat", resultados);
}
