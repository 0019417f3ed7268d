// Setting-out, skews, span lengths, prestress, anchorage, concrete model and voids of the deck.

#include "bridges/composite/lectores_planta_tablero.hpp"

#include <cmath>
#include <string>

#include "bridges/composite/lectores_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

// Loads the deck's plan geometry, prestress and voids block by block into the global deck model.
// NumeroVanos and DivisionesVano must be known before the setting-out or the skews are read, and
// the setting-out must be loaded before the span lengths, which are measured between its points.
// Elevation and plan prestress share the segment reader lee_tramos. The setting-out and the
// elevation prestress handle number errors here, by way of a pending I/O code; the other blocks
// leave that to lee_bloque_tablero.
const std::string kReplanteo = "**REPLANTEO_EN_PLANTA";
const std::string kPretensado = "**PRETENSADO";
const std::string kTrazadosPlanta = "*TIPOS_DE_TRAZADO_EN_PLANTA";
const std::string kAligeramientos = "**ALIGERAMIENTOS";
// Grads to degrees.
constexpr double kGradosPorGrado = 0.9;
// Values a hole takes in the row of its void type, after the row's first value (the count).
constexpr int kValoresHueco = 6;
constexpr int kHuecoApilado = 5;  // a stack of rectangles
constexpr int kHuecoRectangular = 4;

// One segment of a tendon profile; false for an unknown type (nothing more read).
bool lee_tramo(TArchivoTexto& f, tramo_pretensado& t) {
  // Clears what an earlier reading left, so values that a type does not give do not survive from
  // it.
  t = {};
  t.tipo = lee_entero_linea(f);
  auto& v = t.valores;
  switch (t.tipo) {
    case 1:
    case 2:
      v[1] = f.lee_real();
      v[3] = f.lee_real();
      f.salta_linea();
      v[4] = f.lee_real();
      v[5] = f.lee_real();
      f.salta_linea();
      // Lines "8 12" and "3 4" end as values 8, 8, 12, 3, 4.
      v[2] = v[1];
      return true;
    case 3:
      v[1] = f.lee_real();
      v[2] = f.lee_real();
      v[3] = f.lee_real();
      f.salta_linea();
      v[4] = f.lee_real();
      v[5] = f.lee_real();
      f.salta_linea();
      return true;
    case 4:
      v[3] = lee_real_linea(f);
      v[4] = lee_real_linea(f);
      // Lines "6" and "2" end as 6, 6, 6, 2; the fifth value keeps its cleared state.
      v[1] = v[3];
      v[2] = v[3];
      return true;
    case 5:
      v[1] = f.lee_real();
      v[3] = f.lee_real();
      f.salta_linea();
      v[4] = lee_real_linea(f);
      v[2] = v[1];
      return true;
    default:
      return false;
  }
}

void lee_tramos(TArchivoTexto& f, int& numero, TablaFija<tramo_pretensado, 1, kMaxTramosTrazado>& tramos,
                bool planta) {
  numero = lee_entero_linea(f);
  for (int k = 1; k <= numero; ++k) {
    // A segment of unknown type still takes its place k in the table, with its type number and
    // cleared values, and the count is not reduced.
    if (lee_tramo(f, tramos[k])) continue;
    if (planta)
      muestra_mensaje("Error en los datos del pretensado:\n  - se ha definido un tipo de tramo "
                      "desconocido");
    else
      muestra_mensaje("\nError en los datos del pretensado:  - se ha definido un tipo de tramo "
                      "desconocido");
    muestra_error_ok("Revise el pretensado");
  }
}

}  // namespace

// ---- Setting-out and spans ----------------------------------------------------------------------

void lee_replanteo_tablero() {
  LecturaArchivo l(BaseObra + ".re1");
  cabecera(kReplanteo, l.f, "");
  // Neighbouring spans share their support point: 3 spans of 20 divisions have 61 points, not 63.
  const int puntos = NumeroVanos * DivisionesVano + 1;
  for (int i = 1; i <= puntos; ++i) {
    // The first two values of the line are read only to reach the coordinates.
    l.f.lee_real();
    l.f.lee_real();
    XReplanteo[i] = l.f.lee_real();
    YReplanteo[i] = l.f.lee_real();
    l.f.salta_linea();
  }
  // The origin is saved before the shift because the first pass turns point 1 into (0, 0);
  // subtracting XReplanteo[1] itself would leave the other points unmoved.
  X0Replanteo = XReplanteo[1];
  Y0Replanteo = YReplanteo[1];
  for (int i = 1; i <= puntos; ++i) {
    XReplanteo[i] -= X0Replanteo;
    YReplanteo[i] -= Y0Replanteo;
  }
}

void lee_replanteo_con_aviso(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura replanteo...");
  try {
    lee_replanteo_tablero();
  } catch (const ErrorES& e) {
    // The exception becomes the pending I/O code, so that the test below decides whether to report
    // and halt.
    fija_error_es(e.codigo());
  }
  if (resultado_es() != 0) {
    muestra_mensaje("Error de lectura en archivo " + BaseObra + ".RE1 de replanteo");
    muestra_error_ok("Revise los datos del archivo .RE1");
    // The deck cannot be built on a broken setting-out.
    detiene_programa();
  }
}

void lee_esviaje_apoyos() {
  lee_bloque_tablero(BaseObra + ".RE1", kReplanteo, [](TArchivoTexto& f) {
    for (int s = 1; s <= NumeroVanos + 1; ++s) {
      double v[6];
      for (double& x : v) x = f.lee_real();
      f.salta_linea();
      const double a = v[4], b = v[5];
      // With a = 120 and b = 40 the skew is (100 − 80) × 0.9 = 18 degrees; a difference of 100
      // grads gives 0.
      EsviajeApoyos[s] = (100.0 - (a - b)) * kGradosPorGrado;
      // One line of the span has been read, so DivisionesVano − 1 remain before the next support:
      // with 20 divisions the supports are at points 1, 21, 41.
      f.salta_lineas(DivisionesVano - 1);
    }
  });
}

void calcula_longitudes_vanos() {
  // Clears the whole table, so a deck with fewer spans keeps no lengths from an earlier one.
  for (int v = 1; v <= kMaxVanosTablero; ++v) LongitudVano[v] = 0.0;
  for (int v = 1; v <= NumeroVanos; ++v)
    for (int j = 1; j <= DivisionesVano; ++j) {
      // First point of the piece: with 20 divisions, span 2 runs from p = 21 to p = 40, whose end,
      // point 41, also starts span 3.
      const int p = (v - 1) * DivisionesVano + j;
      LongitudVano[v] +=
          std::hypot(XReplanteo[p + 1] - XReplanteo[p], YReplanteo[p + 1] - YReplanteo[p]);
    }
}

void calcula_luz_media_vanos(double& luz_media) {
  calcula_longitudes_vanos();
  luz_media = 0.0;
  // Without spans the mean stays 0 and the division is avoided.
  if (NumeroVanos <= 0) return;
  double suma = 0.0;
  for (int v = 1; v <= NumeroVanos; ++v) suma += LongitudVano[v];
  luz_media = suma / NumeroVanos;
}

// The argument is overwritten with the mean span, not added to.
void suma_coeficientes_fases(double& valor) { calcula_luz_media_vanos(valor); }

// ---- Prestress ----------------------------------------------------------------------------------

void lee_pretensado_tablero(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura pretensado en alzado...");
  TArchivoTexto f;
  lee_pretensado_alzado(f);
  // Comes before the plan reading, so that an error left pending by the elevation is reported
  // under its own heading. The file is closed by now and only its name is used.
  comprueba_lectura_zir(kPretensado, f.nombre());
  progreso_tablero(progreso, "Lectura pretensado en planta...");
  lee_pretensado_planta();
}

void lee_pretensado_alzado(TArchivoTexto& f) {
  abre_lectura_zir(f, ArchivoDatos);
  cabecera(kPretensado, f, "");
  try {
    NumeroFamiliasPretensado = lee_entero_linea(f);
    for (int i = 1; i <= NumeroFamiliasPretensado; ++i) {
      familia_pretensado_tablero& fam = FamiliasPretensado[i];
      fam = {};
      for (double& d : fam.datos) d = f.lee_real();
      f.salta_linea();
      lee_tramos(f, fam.numero_tramos, fam.tramos, false);
      for (double& d : fam.cierre) d = f.lee_real();
      fam.numero_etapas = f.lee_entero();
      // "2 1 60 3 40" is two stages: 60 per cent in phase 1 and 40 per cent in phase 3.
      for (int e = 1; e <= fam.numero_etapas; ++e) {
        fam.fase_etapa[e] = f.lee_entero();
        fam.porcentaje_etapa[e] = f.lee_real();
      }
      f.salta_linea();
    }
    // Without families this line is not read and the three values stay as they were.
    if (NumeroFamiliasPretensado > 0) {
      PretensadoFinal1 = f.lee_real();
      PretensadoFinal2 = f.lee_real();
      PretensadoFinal3 = f.lee_real();
      f.salta_linea();
    }
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
  // Reached after a number error too, since the handler above does not rethrow.
  f.cierra();
}

void lee_pretensado_planta() {
  lee_bloque_tablero(ArchivoDatos, kTrazadosPlanta, [](TArchivoTexto& f) {
    NumeroTrazadosPlanta = lee_entero_linea(f);
    for (int i = 1; i <= NumeroTrazadosPlanta; ++i) {
      trazado_planta& t = TrazadosPlanta[i];
      t = {};
      for (double& d : t.datos) d = f.lee_real();
      f.salta_linea();
      lee_tramos(f, t.numero_tramos, t.tramos, true);
      t.cierre = 100.0;
    }
  });
}

void lee_anclaje_pretensado() {
  lee_bloque_tablero(ArchivoDatos, "**ANCLAJE_PRETENSADO", [](TArchivoTexto& f) {
    AnclajePretensado1 = f.lee_real();
    AnclajePretensado2 = f.lee_real();
    f.salta_linea();
    AnclajePretensado3 = f.lee_real();
    AnclajePretensado4 = f.lee_real();
    f.salta_linea();
    AnclajePretensado5 = lee_real_linea(f);
  });
}

void lee_coef_ponderacion_pretensado() {
  lee_bloque_tablero(ArchivoDatos, "**COEF_PONDERACION_PRETENSADO", [](TArchivoTexto& f) {
    CoefPretensado1 = f.lee_real();
    CoefPretensado2 = f.lee_real();
    f.salta_linea();
  });
}

void lee_modelo_Ec_tablero() {
  lee_bloque_tablero(ArchivoDatos, "**MODELO_EC",
                     [](TArchivoTexto& f) { ModeloEc = lee_entero_linea(f); });
}

// ---- Voids --------------------------------------------------------------------------------------

void lee_aligeramientos_zevu(SalidaProgreso* progreso) {
  progreso_tablero(progreso, "Lectura aligeramientos...");
  lee_bloque_tablero(ArchivoDatos, kAligeramientos, [](TArchivoTexto& f) {
    NumeroAligeramientosTipo = lee_entero_linea(f);
    for (int t = 1; t <= NumeroAligeramientosTipo; ++t) {
      auto& fila = AligeramientosTipo[t];
      fila = {};
      const int dados = lee_entero_linea(f);
      if (dados > kMaxHuecosAligeramiento)
        muestra_mensaje("El número de Huecos (" + entero_a_texto(dados) +
                        ") supera el máximo admitido. Solo se leerán los primeros " +
                        entero_a_texto(kMaxHuecosAligeramiento) + " Huecos");
      // Holes beyond the first 25 are read past, so the lines after them keep their meaning.
      int leidos = 0, guardados = 0;
      double x_anterior = 0.0;
      // Counts each hole in leidos, which drives the reading loop, but stores it only while there
      // is room; guardados is the number really in the row. The count must rise before the early
      // return, or holes past the limit would not bring the loop to its end.
      auto guarda = [&](double tipo, double x, double y, double lr, double l, double h) {
        ++leidos;
        if (guardados >= kMaxHuecosAligeramiento) return;
        // The comparison is with the last hole kept, and an equal x passes, as the rectangles of a
        // stack need. The first hole is exempt, so its x may be negative.
        if (guardados > 0 && x < x_anterior) {
          muestra_mensaje(
              "Error en definición de aligeramientos. Deben introducirse de izquierda a derecha");
          detiene_programa();
        }
        x_anterior = x;
        // Hole 1 fills places 2 to 7, hole 2 places 8 to 13, and hole 25 places 146 to 151; place
        // 1 is the count.
        const int base = kValoresHueco * guardados + 1;
        ++guardados;
        fila[base + 1] = tipo;
        fila[base + 2] = x;
        fila[base + 3] = y;
        fila[base + 4] = lr;
        fila[base + 5] = l;
        fila[base + 6] = h;
      };
      // The announced number counts the rectangles of a stack one by one: 5 may be two single
      // holes and a stack of three, read in three passes.
      while (leidos < dados) {
        const int tipo = f.lee_entero();
        if (tipo != kHuecoApilado) {
          const double x = f.lee_real(), y = f.lee_real(), lr = f.lee_real();
          const double l = f.lee_real(), h = f.lee_real();
          f.salta_linea();
          guarda(tipo, x, y, lr, l, h);
          continue;
        }
        const int n = f.lee_entero();
        const double x = f.lee_real();
        double y = f.lee_real();
        f.salta_linea();
        for (int k = 1; k <= n; ++k) {
          const double lr = f.lee_real(), l = f.lee_real(), h = f.lee_real();
          f.salta_linea();
          guarda(kHuecoRectangular, x, y, lr, l, h);
          // From y = 1.0, heights 0.2 and 0.3 put the second rectangle at 0.8 and the third at
          // 0.5.
          y -= h;
        }
        if (n <= 0) ++leidos;  // an empty stack still takes its line
      }
      // Written last because it is the number kept, which may be lower than the number announced.
      fila[1] = guardados;
    }
    NumeroTramosAligerados = lee_entero_linea(f);
    for (int i = 1; i <= NumeroTramosAligerados; ++i) {
      auto& tramo = TramosAligerados[i];
      int n = 0;
      const TCampos campos = separa_linea(f, n);
      const std::string mensaje = "Error al leer tramo aligerado " + entero_a_texto(i);
      for (int k = 1; k <= 4; ++k) lee_real(campos[k], tramo[k], mensaje);
      tramo[5] = 1.0;
      if (n > 4) {
        bool ok = false;
        // Read into a local so that a failed conversion cannot disturb the default 1.0 already in
        // place.
        double v = 0.0;
        lee_real_flag(campos[5], v, ok);
        if (ok) tramo[5] = v;
      }
    }
  });
}
