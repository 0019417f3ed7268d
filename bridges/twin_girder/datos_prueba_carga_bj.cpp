// Twin-girder load-test data: the readers of the truck and the tests, and the listing "G.DAT".

#include "bridges/twin_girder/datos_prueba_carga_bj.hpp"

#include <functional>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

camion_pdc CamionPDC;
std::int32_t NumPruebasCarga = 0;
TablaFija<prueba_carga_bj, 1, kMaxPruebasCargaPDC> PruebasCarga;
std::string TituloPDC;
std::int32_t NumVanosPDC = 0;
std::int32_t DivisionesPDC = 0;

namespace {

const std::string kLogPDC = "ZIR.LOG";
constexpr int kModuloPruebaCargaPDC = 5;
constexpr int kSangriaCabeceraPDC = 5;
constexpr int kLongitudNombrePDC = 30;

// Runs the reads of a block; a malformed number ends them and is reported, with any other
// pending read error, as "Error de lectura numero <n> (<cause>) en <name> de <file>" (a halt).
void lee_bloque_pdc(TArchivoTexto& f, const std::string& nombre, const std::function<void()>& lee) {
  // An ErrorES thrown inside the lambda leaves the block at once and survives as its code alone.
  // That is why comprueba_lectura_zir has to follow directly: it joins the code to the block name
  // and the file name, which f still carries because it is closed last.
  try {
    lee();
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
  comprueba_lectura_zir(nombre, f.nombre());
  f.cierra();
}

// The general opener reports a failure and returns; nothing can be read from a file it did not
// open, so the request ends there.
void abre_datos_pdc(TArchivoTexto& f) {
  abre_lectura(f, ArchivoDatos);
  if (!f.abierto()) detiene_programa();
}

// A count above what its record holds is refused before anything is stored.
void comprueba_limite_pdc(int n, int limite, const std::string& que) {
  // A count equal to the limit passes. Callers check right after reading the count and before
  // their loops, since those loops index fixed tables: 31 axles against a limit of 30 halt with
  // "El número de ejes del camión tipo (31) supera el máximo permitido (30)".
  if (n > limite)
    detiene_con_mensaje("El número de " + que + " (" + std::to_string(n) +
                        ") supera el máximo permitido (" + std::to_string(limite) + ")");
}

std::string real_pdc(double x, int ancho) { return formatea_fijo(x, 2, ancho); }
std::string entero_pdc(int n, int ancho) { return formatea_fijo(n, 0, ancho); }

void pagina_camion_pdc(TArchivoTexto& f) {
  const camion_pdc& c = CamionPDC;
  escribe_cabecera_listado(f, TituloProyecto, kModuloPruebaCargaPDC, kSangriaCabeceraPDC);
  f.escribe_linea();
  f.escribe_linea("DATOS DEL CAMION DE LA PRUEBA DE CARGA");
  f.escribe_linea();
  f.escribe_linea("Nº de ejes del camión                      : " + entero_pdc(c.num_ejes, 1));
  f.escribe_linea("Dist. transv entre ruedas [m]              : " +
                  real_pdc(c.separacion_ruedas, 1));
  f.escribe_linea("Ancho total del camión [m]                 : " + real_pdc(c.ancho_total, 1));
  f.escribe_linea("Longitud Total del camión [m]              : " + real_pdc(c.longitud_total, 1));
  f.escribe_linea("Dist eje trasero al borde del camión [m]   : " + real_pdc(c.D_tras, 1));
  f.escribe_linea("Dist eje delentero al borde del camión [m] : " + real_pdc(c.D_del, 1));
  f.escribe_linea();
  subraya_linea(f, 0);
  f.escribe_linea("Eje           Peso     Dist al eje anterior  ");
  f.escribe_linea("              [t]              [m]   ");
  subraya_linea(f, 0);
  f.escribe_linea();
  // Row i shows the distance back to the axle before it, hence entry i - 1. With three axles
  // spaced 3.50 and 1.40 the rows read 0.00, 3.50 and 1.40, the first coming from entry 0, which
  // the reader sets to zero.
  for (int i = 1; i <= c.num_ejes; ++i)
    f.escribe_linea(entero_pdc(i, 3) + real_pdc(c.carga_eje[i], 15) +
                    real_pdc(c.separacion_eje[i - 1], 17));
  // The form feed ends the page, so the tests begin on a new one with their own header.
  f.escribe_linea("\f");
}

void pagina_pruebas_pdc(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloPruebaCargaPDC, kSangriaCabeceraPDC);
  f.escribe_linea();
  f.escribe_linea("DATOS DE LA PRUEBA DE CARGA");
  f.escribe_linea();
  f.escribe_linea("LEYENDA: posición -> normal    = el camión avanza según el sentido de los P.K.");
  f.escribe_linea("                  -> invertido = el camión avanza en el sentido contrario ");
  f.escribe_linea("                                 al avance de los P.K.");
  f.escribe_linea("         Exc = excentricidad del eje del camión respecto del eje del puente");
  f.escribe_linea("               Exc>0 -> Camión situado a la derecha según avance de P.K.");
  f.escribe_linea("               Exc<0 -> Camión situado a la izquierda según avance de P.K.");
  subraya_linea(f, 0);
  f.escribe_linea("Hip      Camion   Posición    Distancia al origen    Exc.  ");
  f.escribe_linea("                                     [m]             [m]");
  subraya_linea(f, 0);
  f.escribe_linea();
  for (int t = 1; t <= NumPruebasCarga; ++t) {
    const prueba_carga_bj& p = PruebasCarga[t];
    // The test number stands on the row of its first position; later rows get three blanks so that
    // the columns stay aligned. A test without positions leaves nothing but the blank line written
    // after this loop.
    for (int j = 1; j <= p.num_posiciones; ++j)
      f.escribe_linea((j == 1 ? entero_pdc(t, 3) : std::string(3, ' ')) + entero_pdc(j, 10) +
                      (p.sentido[j] == 0 ? "      normal   " : "      invertido") +
                      real_pdc(p.distancia_origen[j], 12) + real_pdc(p.excentricidad[j], 17));
    f.escribe_linea();
  }
  f.escribe_linea("\f");
}

}  // namespace

void reinicia_datos_prueba_carga_bj() {
  CamionPDC = camion_pdc{};
  NumPruebasCarga = 0;
  PruebasCarga.llena(prueba_carga_bj{});
  TituloPDC.clear();
  NumVanosPDC = 0;
  DivisionesPDC = 0;
}

// Each reader opens the file anew and finds its own header, so none depends on where the one
// before stopped. A halt in one keeps the later ones from running, and their globals then hold
// what they held before.
void lee_datos_prueba_carga_bj(SalidaEstado* barra) {
  lee_datos_generales_pdc_bj();
  lee_camion_tipo_pdc_bj();
  lee_pruebas_carga_bj(barra);
}

void lee_datos_generales_pdc_bj() {
  TArchivoTexto f;
  abre_datos_pdc(f);
  // The title has to be taken before the header search, while the file still stands at its first
  // line; afterwards this call would return the line with the spans and divisions.
  TituloPDC = f.lee_linea();
  cabecera_log("**DATOS_GENERALES", f, CarpetaProyecto + kLogPDC);
  lee_bloque_pdc(f, "**DATOS_GENERALES", [&] {
    // These two go straight into the globals: when the second number fails to convert, NumVanosPDC
    // has already changed.
    NumVanosPDC = f.lee_entero();
    DivisionesPDC = f.lee_entero();
    f.salta_linea();
  });
}

void lee_camion_tipo_pdc_bj() {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera("**CAMION_TIPO_PDC", f, kLogPDC);
  // The truck is built in a local record and copied to CamionPDC once the whole block has been
  // read, so a read that fails halfway leaves the previous truck in place.
  camion_pdc c;
  c.separacion_eje[0] = 0.0;
  lee_bloque_pdc(f, "CAMION_TIPO_PDC", [&] {
    c.num_ejes = lee_entero_linea(f);
    comprueba_limite_pdc(c.num_ejes, kMaxEjesPDC, "ejes del camión tipo");
    for (int i = 1; i <= c.num_ejes; ++i) c.carga_eje[i] = f.lee_real();
    f.salta_linea();
    // n axles have n - 1 gaps. For a single axle the loop does not run, but the skip after it
    // still consumes a line, so the empty line must be present or the wheel spacing would be lost.
    for (int i = 1; i <= c.num_ejes - 1; ++i) c.separacion_eje[i] = f.lee_real();
    f.salta_linea();
    c.separacion_ruedas = lee_real_linea(f);
    c.ancho_total = lee_real_linea(f);
    c.longitud_total = lee_real_linea(f);
    c.D_del = lee_real_linea(f);
  });
  double separaciones = 0.0;
  for (int i = 1; i <= c.num_ejes - 1; ++i) separaciones += c.separacion_eje[i];
  // With a total length of 9.00, a front overhang of 1.20 and spacings of 3.50 and 1.40, the rear
  // overhang is 9.00 - 1.20 - 4.90 = 2.90 m.
  c.D_tras = c.longitud_total - c.D_del - separaciones;
  CamionPDC = c;
  // Zero is accepted: the rear axle then stands exactly on the rear edge. The copy to CamionPDC
  // comes before this test, so after the halt the global holds the rejected truck.
  if (c.D_tras < 0.0) {
    muestra_mensaje(
        "\nExiste un error en la definición del camión tipo"
        "\nLa distancia del eje trasero al borde del camión es negativa"
        "\nD_tras = " +
        formatea_fijo(c.D_tras, 2, 1) + "Se aborta la ejecución. Corrija el error");
    detiene_programa();
  }
}

void lee_pruebas_carga_bj(SalidaEstado* barra) {
  TArchivoTexto f;
  abre_datos_pdc(f);
  if (barra != nullptr) barra->muestra_estado("Mensaje: Lectura prueba de carga...");
  cabecera_log("**PRUEBA_DE_CARGA", f, CarpetaProyecto + kLogPDC);
  // Emptied after the header has been found and before the first count is read. A missing header
  // therefore halts with the earlier tests still stored, while a failure inside the block cannot
  // leave old tests mixed with new ones.
  NumPruebasCarga = 0;
  PruebasCarga.llena(prueba_carga_bj{});
  // The name given here appears in error messages alone; the header searched for is the one passed
  // to cabecera_log above.
  lee_bloque_pdc(f, "**PRUEBA_DE_CARGAS", [&] {
    const int pruebas = lee_entero_linea(f);
    comprueba_limite_pdc(pruebas, kMaxPruebasCargaPDC, "pruebas de carga");
    for (int t = 1; t <= pruebas; ++t) {
      prueba_carga_bj p;
      p.nombre = copia(f.lee_linea(), 1, kLongitudNombrePDC);
      p.num_posiciones = lee_entero_linea(f);
      comprueba_limite_pdc(p.num_posiciones, kMaxPosicionesPDC,
                           "posiciones del camión en la prueba " + std::to_string(t));
      for (int j = 1; j <= p.num_posiciones; ++j) {
        p.sentido[j] = static_cast<std::uint8_t>(f.lee_entero());
        p.distancia_origen[j] = f.lee_real();
        p.excentricidad[j] = f.lee_real();
        f.salta_linea();
      }
      // A test is stored once all its positions have been read, and the count is raised after
      // that. If test 3 fails at its second position, NumPruebasCarga stays 2 and record 3 stays
      // empty.
      PruebasCarga[t] = p;
      NumPruebasCarga = t;  // the tests stored so far, also when a later one halts
    }
  });
}

void escribe_datos_prueba_carga_bj() {
  TArchivoTexto f;
  // Created before the number of tests is looked at, so a job without tests still gets its file,
  // with no pages in it.
  crea_archivo(f, BaseObra + "G.DAT");
  if (!f.abierto()) detiene_programa();
  if (NumPruebasCarga != 0) {
    pagina_camion_pdc(f);
    pagina_pruebas_pdc(f);
  }
  f.cierra();
}
