/*
 * Produces the reinforcement of a side wall one piece at a time and afterwards joins the kept
 * piece listings into the tables of the whole wall. The left and right entry points only pick a
 * LadoArmadura record and hand over to two shared routines. The piece step must have run for the
 * pieces of a wall before the wall step, because the two communicate through the copies in the
 * "Med" folder. Table origin and kind are also held in globals, set again before each table is
 * drawn. The installer binds these routines and the bar drawers to the steps of each side.
 */
#include "drawings/side_walls/armadura_muros.hpp"

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/barras_muro_tipo1.hpp"
#include "drawings/side_walls/barras_muro_tipo2.hpp"
#include "drawings/side_walls/dibujo_barras_muro_der.hpp"
#include "drawings/side_walls/dibujo_barras_muro_izq.hpp"
#include "drawings/side_walls/replanteo_muros.hpp"
#include "drawings/side_walls/secciones_muro.hpp"

namespace {

// What differs between the left and the right wall.
struct LadoArmadura {
  const char* lado;  // "IZQ" / "DER", in the file names
  // When true, the progress message is sent twice, first with the piece number and then without
  // it; when false, once without it.
  bool memo_con_pieza;
  // When true, the whole-wall step switches AtributosDXF.Capa to the schedule layer and does not
  // set it back; when false, the tables use whatever layer is in force.
  bool capa_cuadros;
  // Origin of the wall's bar schedule; the next pair is the origin of its quantity table.
  double x_despiece, y_despiece;
  double x_medicion, y_medicion;
  // Bar writer used while DXF setting 4 is unticked; the one below is used while it is ticked.
  void (*escribe_tipo1)(int, MURO_armadura&, int&, int&, double&, puntos_muro&, int&);
  void (*escribe_tipo2)(int, MURO_armadura&, int&, int&, double&, puntos_muro&, int&);
};

const LadoArmadura kIzquierda{"IZQ", true, true, -50.0, -50.0, -50.0, -100.0,
                              escribe_barras_muroest_tipo1_izq, escribe_barras_muroest_tipo2_izq};
const LadoArmadura kDerecha{"DER", false, false, 0.0, -50.0, 50.0, -100.0,
                            escribe_barras_muroest_tipo1_der, escribe_barras_muroest_tipo2_der};

std::string carpeta_med() { return carpeta_med_muros(); }

// The folder is looked for again after a failed creation, so a folder that exists by then is
// accepted and the request ends only when there is really none.
void asegura_carpeta_med() {
  const std::string carpeta = carpeta_med();
  if (existe_carpeta(carpeta)) return;
  if (!crea_carpeta(carpeta) && !existe_carpeta(carpeta)) {
    throw ErrorPeticion("Cannot create " + ruta_pantalla(carpeta));
  }
}

// The name, inside the "Med" folder and without ".txt", under which piece k of wall n keeps its
// listing for the whole-wall schedule.
std::string nombre_listado_pieza(const LadoArmadura& l, int k, int n) {
  // For piece 2 of left wall 3 this gives NombreObra + "2IZQMed3". Side and piece number keep
  // apart listings that the chain itself writes under one name per wall.
  return NombreObra + std::to_string(k) + l.lado + "Med" + std::to_string(n);
}

// Old copies are deleted before the length test, so a piece without length leaves no listing and
// the wall step skips it. For the others the order is fixed: bar definitions, setting out,
// schedule and listing, copies, tables.
void crea_armadura_muro(const LadoArmadura& l, puntos_muro& puntos, int& contador, int& i2,
                        MURO_armadura& armadura, int n, double& d, int& tipo, double& y, int k,
                        TArchivoTexto& f2d) {
  asegura_carpeta_med();
  // A listing (and bar schedule) kept by an earlier run for this piece must not reach this run's
  // schedule.
  const std::string copia_base = carpeta_med() + "\\" + nombre_listado_pieza(l, k, n);
  const std::string copia = copia_base + ".txt";
  if (existe_fichero(copia)) borra_fichero(copia);
  if (existe_fichero(copia_base + ".des")) borra_fichero(copia_base + ".des");
  // Written as a negated comparison so that a NaN length stops here too, along with zero and
  // negative ones.
  if (!(d > 0.0)) return;

  if (l.memo_con_pieza) {
    escribe_mensaje_menu("Generando Armadura " + std::to_string(k));
    escribe_mensaje_menu("Generando Armadura ");
  } else {
    escribe_mensaje_menu("Generando Armadura");
  }
  // The installed bar drawer reads the same setting, so it must not change between writing a piece
  // and drawing it, or definitions and drawing would be of different types.
  if (AjustesDXF.Marcada(4)) {
    l.escribe_tipo2(n, armadura, contador, i2, d, puntos, tipo);
  } else {
    l.escribe_tipo1(n, armadura, contador, i2, d, puntos, tipo);
  }
  escribe_mensaje_menu("Generando Replanteo");
  genera_replanteo_barras_muroest(n, armadura);
  genera_despiece_medicion_listado(n);

  // The chain's listing and bar schedule are rewritten by every piece: keep this piece's copies.
  const std::string cadena = BaseObra + "Med" + std::to_string(n);
  // The copies must be taken before the next piece runs. A file that the chain did not produce is
  // passed over, and the wall step copes with its absence.
  if (existe_fichero(cadena + ".txt")) copia_archivo(cadena + ".txt", copia);
  if (existe_fichero(cadena + ".des")) copia_archivo(cadena + ".des", copia_base + ".des");

  XOrigenCuadro = 100.0;
  YOrigenCuadro = y;
  TipoCuadro = "DESPIECE";
  escribe_mensaje_menu("Generando Cuadros");
  genera_cuadro_despiece(n, XOrigenCuadro, YOrigenCuadro, "T", f2d);
  XOrigenCuadro = 200.0;
  YOrigenCuadro = y;
  TipoCuadro = "MEDICIONES";
  escribe_mensaje_menu("Generando Cuadros");
  genera_cuadro_despiece(n, XOrigenCuadro, YOrigenCuadro, "T", f2d);
}

// Here k is the number of pieces, not the index of one. Pieces are read in the order 1..k, which
// fixes the order of their lines in the joined listing.
void genera_cuadros_muro(const LadoArmadura& l, TArchivoTexto& f2d, int n, int k) {
  asegura_carpeta_med();
  const std::string base = carpeta_med() + "\\despieceMuro" + l.lado + std::to_string(n);
  // Two empty lines stand in for the two heading lines that are dropped from each piece's listing
  // below.
  std::vector<std::string> lineas = {"", ""};
  // The bar schedules of the pieces, one after another: the whole-wall table draws the shape of
  // each position from base + "gr.des" (the first piece that has the position gives it).
  std::vector<std::string> despiece;
  for (int s = 1; s <= k; ++s) {
    const std::string nombre = nombre_listado_pieza(l, s, n);
    // Skipping a piece here also skips its ".des", so the joined schedule holds shapes only of
    // pieces whose listing was read.
    if (!existe_archivo_planos(CarpetaProyecto, "Med\\" + nombre, "txt")) continue;
    TArchivoTexto pieza;
    abre_lectura_planos(pieza, carpeta_med() + "\\", nombre + ".txt");
    if (!pieza.abierto()) continue;
    pieza.salta_lineas(2);
    while (!pieza.fin_archivo()) lineas.push_back(pieza.lee_linea());
    pieza.cierra();
    const std::string des = carpeta_med() + "\\" + nombre + ".des";
    TArchivoTexto f;
    f.asigna(des);
    if (f.abre_lectura()) {
      while (!f.fin_archivo()) despiece.push_back(f.lee_linea());
      f.cierra();
    }
    // Takes the pending I/O result, so that a ".des" that could not be opened does not surface as
    // an error in a later file operation.
    resultado_es();
  }
  // Written even when no piece contributed; the file then holds just the two empty lines.
  escribe_archivo_completo(base + ".txt", lineas);
  if (!despiece.empty()) escribe_archivo_completo(base + "gr.des", despiece);

  if (l.capa_cuadros) AtributosDXF.Capa = "CUADRO_DE_DESPIECE";
  // Must come after the joined listing is written and before the tables are drawn, since both
  // tables below read base + "gr".
  escribe_tabla_gr_txt(base);
  XOrigenCuadro = l.x_despiece;
  YOrigenCuadro = l.y_despiece;
  TipoCuadro = "DESPIECE";
  escribe_mensaje_menu("Generando Cuadros");
  genera_cuadro_despiece_muro(base + "gr", n, XOrigenCuadro, YOrigenCuadro, "T", f2d);
  XOrigenCuadro = l.x_medicion;
  YOrigenCuadro = l.y_medicion;
  TipoCuadro = "MEDICIONES";
  escribe_mensaje_menu("Generando Cuadros");
  genera_cuadro_despiece_muro(base + "gr", n, XOrigenCuadro, YOrigenCuadro, "T", f2d);
}

}  // namespace

// The unnamed parameters are there so that the signature matches the section drawer's argument
// list; i2 is the one integer of the three that reaches the bar writer.
void crea_armadura_muro_izq(TArchivoTexto& f2d, puntos_muro& puntos, int& contador, int& /*i1*/,
                            int& i2, int& /*i3*/, MURO_armadura& armadura, int n, MURO& /*muro*/,
                            double& /*z1*/, double& /*z2*/, double& d, int& tipo, double& /*x*/,
                            double& y, int& k) {
  crea_armadura_muro(kIzquierda, puntos, contador, i2, armadura, n, d, tipo, y, k, f2d);
}

void crea_armadura_muro_der(TArchivoTexto& f2d, puntos_muro& puntos, int& contador, int& /*i1*/,
                            int& i2, int& /*i3*/, MURO_armadura& armadura, int n, MURO& /*muro*/,
                            double& /*z1*/, double& /*z2*/, double& d, int& tipo, double& /*x*/,
                            double& y, int& k) {
  crea_armadura_muro(kDerecha, puntos, contador, i2, armadura, n, d, tipo, y, k, f2d);
}

// Of the long list only the entity file, n and k are used, so the other arguments may hold
// whatever the last piece left in them.
void genera_cuadros_muro_izq(TArchivoTexto& f2d, puntos_muro& /*puntos*/, int& /*contador*/,
                             int& /*i1*/, int& /*i2*/, int& /*i3*/, MURO_armadura& /*armadura*/,
                             int n, MURO& /*muro*/, double& /*z1*/, double& /*z2*/,
                             double& /*d*/, int& /*tipo*/, double& /*x*/, double& /*y*/, int& k) {
  genera_cuadros_muro(kIzquierda, f2d, n, k);
}

void genera_cuadros_muro_der(TArchivoTexto& f2d, puntos_muro& /*puntos*/, int& /*contador*/,
                             int& /*i1*/, int& /*i2*/, int& /*i3*/, MURO_armadura& /*armadura*/,
                             int n, MURO& /*muro*/, double& /*z1*/, double& /*z2*/,
                             double& /*d*/, int& /*tipo*/, double& /*x*/, double& /*y*/, int& k) {
  genera_cuadros_muro(kDerecha, f2d, n, k);
}

void instala_pasos_armadura_muros() {
  auto crea = [](bool izq) {
    // The side is captured by value, so the step stays valid after the installer returns.
    // p.primer_punto goes in as i2, which is how the type 1 bar writer hands the piece's start in
    // the point table back to the section drawer.
    return [izq](TArchivoTexto& f, puntos_muro& puntos, int n, MURO& muro,
                 MURO_armadura& armadura, PiezaArmaduraMuro& p) {
      (izq ? crea_armadura_muro_izq : crea_armadura_muro_der)(
          f, puntos, p.contador_puntos, p.piezas_dibujadas, p.primer_punto, p.reserva, armadura, n,
          muro, p.z1, p.z2, p.d, p.tipo, p.x_inicio, p.y_cuadro, p.k);
    };
  };
  auto cuadros = [](bool izq) {
    // When this step is called, p.k must hold the number of pieces of the wall.
    return [izq](TArchivoTexto& f, puntos_muro& puntos, int n, MURO& muro,
                 MURO_armadura& armadura, PiezaArmaduraMuro& p) {
      (izq ? genera_cuadros_muro_izq : genera_cuadros_muro_der)(
          f, puntos, p.contador_puntos, p.piezas_dibujadas, p.primer_punto, p.reserva, armadura, n,
          muro, p.z1, p.z2, p.d, p.tipo, p.x_inicio, p.y_cuadro, p.k);
    };
  };
  // The bar drawer follows the same setting as the bar writers, read when the piece is drawn.
  auto dibuja = [](bool izq) {
    return [izq](TArchivoTexto& f, int n, Reg_AtribDXF& atrib, puntos_muro& puntos,
                 MURO_armadura& armadura, PiezaArmaduraMuro& p) {
      const bool tipo2 = AjustesDXF.Marcada(4);
      int& c = p.contador_puntos;
      if (izq && tipo2) {
        dibuja_barras_muroest_tipo2_izq(f, n, p.k, atrib, puntos, c, armadura);
      } else if (izq) {
        dibuja_barras_muroest_izq(f, n, p.k, atrib, puntos, c, armadura);
      } else if (tipo2) {
        dibuja_barras_muroest_tipo2_der(f, n, p.k, atrib, puntos, c, armadura);
      } else {
        dibuja_barras_muroest_der(f, n, p.k, atrib, puntos, c, armadura);
      }
    };
  };
  for (bool izq : {true, false}) {
    PasosArmaduraMuro& pasos = izq ? PasosArmaduraMuroIzq : PasosArmaduraMuroDer;
    // Each step is tested on its own, so a partly filled set is completed, and a second call of
    // the installer changes nothing.
    if (!pasos.crea_armadura) pasos.crea_armadura = crea(izq);
    if (!pasos.dibuja_barras) pasos.dibuja_barras = dibuja(izq);
    if (!pasos.genera_cuadros) pasos.genera_cuadros = cuadros(izq);
  }
}

// Returned without a closing separator; callers add "\\" before the file name.
std::string carpeta_med_muros() { return CarpetaProyecto + "\\Med"; }
