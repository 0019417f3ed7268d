// Fuzz target of the readers of the bar schedules' files and of the summaries that total them: the
// input is, in turn,
//   - the pier reinforcement program's bar data file "PILAS.DES" of the example job (PILAS.ZIR,
//     its intermediate record files built first), cut into its group files (genera_despieces_pilas)
//     from which the schedule and the quantities table, totalled by diameter, are drawn and the
//     quantities file ".Med" written (dibuja_cuadro_despiece_pila, "DESPIECE" and "MEDICIONES");
//   - the same bytes as the group files "FUSTE.sor" and "CERCO.sor" themselves, the tables again;
//   - the deck schedule's bar list "despiece.txt", grouped by position (agrupa_despiece_posiciones);
//   - the detailing chain's schedule ".des", measured (".med"), listed (".txt") and summed up with
//     its labels (".resum"), then the same bytes as a ".med" and as the label file, and as a
//     listing merged by position ("gr.txt").
// Each step is a request of its own, which may end with the suite's own errors.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cuadro_despiece_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "fuzz/ayuda_fuzz.hpp"

// The deck schedule's grouping (drawings/decks/reinforcement/entrada_despiece_tablero.hpp: its
// deck tables name a constant the pier headers name too, so the header is not included here).
void agrupa_despiece_posiciones();

namespace {

namespace fs = std::filesystem;

// The example pier job, its data file included, beside the input.
void copia_obra_pilas_resumen() {
  const fs::path origen = fuzz::raiz_fuentes() / "data" / "ejemplos" / "planos" / "PILAS.ZIR";
  fuzz::copia_carpeta_a_entrada(origen);
}

// The record files the pier tables read (shafts, footing steps, piles, drawing list).
void crea_registros_resumen(int apoyos) {
  Creaf_f_sf(apoyos);
  Creaf_f_Gsf();
  Creaf_f_Z_pilas();
  Creaf_f_Z_Cim();
  Creaf_f_sz(apoyos);
  Creaf_f_Gsz();
  Creaf_f_PilotCim();
  Creaf_f_Terreno();
  Creaf_f_Dib_pil();
  Creaf_f_ArmCim();
}

// Both tables of the pier of drawing 1 (support s) into one script.
void tablas_pila_resumen(int s) {
  TArchivoTexto cdl;
  cdl.asigna(fuzz::sistema_entrada("tablas.cdl"));
  if (!cdl.crea()) fuzz::falla("no se pudo crear tablas.cdl");
  Reg_AtribDXF atributos;
  double x = 0.0, y = 0.0;
  for (const char* titulo : {"DESPIECE", "MEDICIONES"})
    fuzz::como_peticion([&] { dibuja_cuadro_despiece_pila(cdl, atributos, x, 1, s, titulo, y); });
  cdl.cierra();
}

void pilas_resumen(const std::uint8_t* datos, std::size_t n) {
  copia_obra_pilas_resumen();
  abre_obra_planos(ruta_host(fuzz::sistema_entrada("PILAS.dat")).string());
  ArchivoCpa = BaseObra + ".cpa";
  CarpetaPrograma = fuzz::sistema_programa();
  ProgramaPilasActivo activo(ProgramaPilas::Armadura);
  int s = 0;
  fuzz::como_peticion([&] {
    crea_registros_resumen(lee_numero_apoyos_pilas());
    s = lee_pila_dibujo(1);
  });
  if (s <= 0) fuzz::falla("el ejemplo de pilas no se leyó");

  fuzz::escribe_entrada("PILAS.DES", datos, n);
  fuzz::como_peticion([&] { genera_despieces_pilas(s); });
  tablas_pila_resumen(s);
  fuzz::escribe_entrada("FUSTE.sor", datos, n);
  fuzz::escribe_entrada("CERCO.sor", datos, n);
  tablas_pila_resumen(s);
}

void detalle_resumen(const std::uint8_t* datos, std::size_t n) {
  BaseObra = fuzz::sistema_entrada("obra");
  fuzz::escribe_entrada("obraMed1.des", datos, n);
  fuzz::escribe_entrada("obra1Barra.Aux", datos, n);
  fuzz::como_peticion([] { genera_medicion_med(1); });
  fuzz::como_peticion([] { genera_listado_medicion_txt(1); });
  fuzz::como_peticion([] { genera_resumen_barras_resum(1); });
  fuzz::escribe_entrada("obraMed2.med", datos, n);
  fuzz::escribe_entrada("obraMed2.txt", datos, n);
  fuzz::escribe_entrada("obra2Barra.Aux", datos, n);
  fuzz::como_peticion([] { genera_listado_medicion_txt(2); });
  fuzz::como_peticion([] { genera_resumen_barras_resum(2); });
  fuzz::escribe_entrada("lista.txt", datos, n);
  fuzz::como_peticion([] { escribe_tabla_gr_txt(fuzz::sistema_entrada("lista")); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_menu_planos();
  pilas_resumen(datos, n);

  fuzz::escribe_entrada("despiece.txt", datos, n);
  fuzz::como_peticion([] { agrupa_despiece_posiciones(); });

  detalle_resumen(datos, n);
  return 0;
}
