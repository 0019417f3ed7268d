/*
 * Turns the cable listing into splines on the deck plan, by way of a scratch file. The families
 * and sections are read first, because their counts steer the copy of the listing; the scratch
 * file is then read back block by block into one offset table, and each column of it becomes a
 * spline with a number. The listing has points at the sections and halfway between them, and only
 * those at the sections are drawn. The current folder may change while drawing, so the scratch
 * path is fixed beforehand and the folder restored afterwards.
 */
#include "drawings/decks/cables_planta_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The most cables one block of the listing holds; the copy relies on it to know how many columns
// to read.
constexpr int kCablesBloqueCablesPlanta = 8;

std::string ruta_t_r_rep() { return carpeta_actual() + "\\T_r_rep.txt"; }

// The offsets of the current block: per deck section the offsets of its cables (metres, positive
// on the SUP side).
using TablaDesplazamientosCables =
    TablaFija<TablaFija<double, 1, kMaxCablesFamilia>, 1, kMaxSeccionesTablero>;

// Closes and erases the scratch file when the drawing ends, however it ends.
class BorradoTRRep {
 public:
  // Keeps a reference to the file, which must therefore be declared before this object and outlive
  // it.
  BorradoTRRep(TArchivoTexto& t, std::string ruta) : t_(t), ruta_(std::move(ruta)) {}
  BorradoTRRep(const BorradoTRRep&) = delete;
  BorradoTRRep& operator=(const BorradoTRRep&) = delete;
  ~BorradoTRRep() {
    try {
      // Closed before it is erased. The error is held back because an exception leaving a
      // destructor would end the program.
      t_.cierra();
    } catch (const ErrorES&) {
      // Only read here: nothing buffered to lose.
    }
    borra_fichero(ruta_);
  }

 private:
  TArchivoTexto& t_;
  std::string ruta_;
};

}  // namespace

// Walks the listing forwards once, family by family. A family without cables writes no block.
void convierte_rep_a_t_r_rep(const Reg_FamiliasCables& familias) {
  TArchivoTexto l;
  abre_lectura_zir(l, BaseObra + "R.rep");
  TArchivoTexto t;
  crea_archivo(t, ruta_t_r_rep());
  if (!t.abierto()) throw ErrorES(103, ruta_t_r_rep());
  const int P = familias.puntos_cable;
  for (int fam = 1; fam <= familias.numero_familias; ++fam) {
    const int nc = familias.cables_familia[fam];
    int m = std::min(kCablesBloqueCablesPlanta, nc);
    int escritos = 0;
    const std::string cabecera = cabecera_familia_informe_cables(fam);
    while (escritos < nc) {
      // The family's heading is looked for again before each block, as a family of more than 8
      // cables is spread over several.
      busca_cabecera_tablero_planos(cabecera, l);
      l.salta_lineas(5);
      t.escribe_linea(std::to_string(m) + " " + std::to_string(P));
      for (int j = 1; j <= P; ++j) {
        l.lee_real();  // the abscissa, not used
        std::string linea = std::to_string(j) + " ";
        for (int c = 1; c <= m; ++c) linea += formatea_fijo(l.lee_real(), 4) + " ";
        l.salta_linea();
        t.escribe_linea(linea);
      }
      escritos += m;
      // Sets the width of the next block. With 20 cables m goes 8, 8, 4: after 8 there are 12 left
      // and m stays, after 16 there are 4 left. Exactly 8 left also keeps m at 8.
      if (nc - escritos <= kCablesBloqueCablesPlanta - 1) m = nc - escritos;
    }
  }
  t.cierra();
  l.cierra();
}

void dibuja_cables_planta(TArchivoTexto& f, Reg_FamiliasCables& familias,
                          Reg_SeccionesTablero& secciones, int vanos, int divisiones,
                          int numero_familias, Reg_AtribDXF& atrib) {
  const int numero_secciones = vanos * divisiones + 1;
  // Two points per division, ends included: 2 spans of 10 divisions give 21 sections and 41
  // points.
  inicializa_familias_cables(familias, numero_familias, 2 * numero_secciones - 1);
  inicializa_secciones_tablero(secciones, numero_secciones);
  lee_coordenadas_familias(familias);
  lee_coordenadas_cables(vanos, divisiones, familias);
  lee_cantidad_cables(familias);
  lee_secciones_tablero(vanos, divisiones, secciones);

  const std::string carpeta = carpeta_actual();
  // Taken while the caller's folder is still current; the loop below may change it, and the
  // erasing needs this same path.
  const std::string ruta = ruta_t_r_rep();
  TArchivoTexto t;
  {
    // Erased also when the copy stops part-way.
    BorradoTRRep borrado(t, ruta);
    convierte_rep_a_t_r_rep(familias);
    escribe_mensaje_menu("Dibujando Cables en Planta");
    auto desplazamientos = std::make_unique<TablaDesplazamientosCables>();

    t.asigna(ruta);
    if (!t.abre_lectura()) {
      // After this message t is not open, so the loop is skipped and the clean-up still runs.
      resultado_es();
      muestra_error_ok("Archivo NO encontrado :t_r_rep.txt");
    }
    while (t.abierto() && !t.fin_archivo()) {
      const int m = t.lee_entero();
      const int P = t.lee_entero();
      t.salta_linea();
      int s = 0;
      for (int r = 1; r <= P; ++r) {
        t.lee_entero();  // the point number
        // Odd points fall on the deck sections: points 1, 3, 5 fill rows 1, 2, 3. The table is
        // reused between blocks, and only the s rows and m columns just filled are read.
        if (r % 2 == 1) {
          ++s;
          for (int c = 1; c <= m; ++c) (*desplazamientos)[s][c] = t.lee_real();
        }
        t.salta_linea();
      }
      if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);

      // The drawn range: the sections where some cable of the block leaves the axis.
      int primera = 0;
      int ultima = 0;
      for (int i = 1; i <= s; ++i) {
        double suma = 0.0;
        // Absolute values, so that cables at +0.5 and -0.5 do not cancel out and hide the section.
        for (int c = 1; c <= m; ++c) suma += std::fabs((*desplazamientos)[i][c]);
        if (suma != 0.0) {
          if (primera == 0) primera = i;
          // Sections inside the range with all offsets at zero are still drawn, which keeps each
          // spline continuous.
          ultima = i;
        }
      }
      if (primera == 0) continue;  // no cable off the axis: nothing to draw
      const int n = ultima - primera + 1;

      for (int c = 1; c <= m; ++c) {
        // Set again for every cable, since the number written at the end of the previous one
        // changed two of these.
        atrib.Entero2 = 5;
        atrib.Entero3 = 1;
        atrib.Entero4 = 1;
        atrib.Entero7 = 5;
        int k = 0;
        double x = 0.0;
        double y = 0.0;
        for (int i = primera; i <= ultima; ++i) {
          calcula_borde_seccion_planta(i, 1, "SUP", secciones, x, y);
          const double a = convierte_acimut_a_radianes2(secciones.secciones[i].acimut_seccion);
          const double d = (*desplazamientos)[i][c];
          // From the section's starting point the cable lies d along the section's own azimuth; a
          // negative d goes the other way.
          x += d * std::cos(a);
          y += d * std::sin(a);
          ++k;
          // The position runs from 1 to n: for sections 3 to 19, n = 17 and section 19 is point
          // 17.
          escribe_punto_spline_bloques(f, k, i - primera + 1, n, x, y, atrib);
        }
        atrib.Entero2 = 1;
        atrib.Entero7 = 1;
        // (x, y) still holds the last point. The numbers run against the columns, so in a block of
        // 8 the first column is labelled 8, and they start afresh in each block.
        escribe_texto_cdl(f, std::to_string(m - c + 1), atrib, x, y);
      }
    }
    fija_carpeta_actual(carpeta);
  }
  borra_memo_menu();
  libera_secciones_tablero(secciones);
  libera_familias_cables(familias);
}
