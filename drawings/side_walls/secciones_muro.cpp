// The 2D sheet of a side wall: per piece two cross-section outlines in a band of their own, then
// the unfolded elevation with its dimensions. The left and right drawers share one walk over the
// pieces; what differs between them (the sign of the offsets, the small-offset rule, the texts,
// the opener of the table, the level at which the tables go, the reinforcement steps) is
// gathered in LadoSecciones.

#include "drawings/side_walls/secciones_muro.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/importa_muros.hpp"
#include "ui/servicios.hpp"

PasosArmaduraMuro PasosArmaduraMuroIzq;
PasosArmaduraMuro PasosArmaduraMuroDer;

namespace {

// Offsets of the battered face below this are taken as none by the left drawer (m).
constexpr double kDesplomeMinimo = 0.001;
// The band of piece k lies 100·k below the true levels; the end section 40 to the right of the
// start section; the unfolded elevation starts at x = 100.
constexpr double kSeparacionBandas = 100.0;
constexpr double kOrigenSeccionFinal = 40.0;
constexpr double kOrigenAlzado = 100.0;
constexpr int kPrimerPuntoPieza = 200;

// What distinguishes the right drawer from the left one.
struct LadoSecciones {
  double signo = 1.0;             // +1: battered face and heel toward +x (left wall)
  bool anula_desplome = true;     // offsets below kDesplomeMinimo become 0
  const char* nombre_zapata = "IZQUIERDA";
  bool tabla_con_abre_lectura = true;
  bool completa_n_tipos = true;
  bool avisa_armadura = true;      // "Generando Armadura" at the 25th piece
  int vertice_cota_cuadro = 1;     // the tables go at this vertex's level − 100·k
  bool color_alzado = false;       // colour 5 before the unfolded elevation
  PasosArmaduraMuro* pasos = nullptr;
};

// The levels of a piece kept for the unfolded elevation.
struct PiezaAlzadoMuro {
  double d = 0.0;
  double s[5] = {0, 0, 0, 0, 0};  // levels of vertices 1..4 (index 1..4)
  double e[5] = {0, 0, 0, 0, 0};  // levels of vertices 11..14
};

// The parameters of one cross-section outline (origin, crest level, stem height, batter divisors,
// heel, footing depth, top width, toe).
struct ParametrosSeccionMuro {
  double x0 = 0.0, zc = 0.0, H = 0.0, p1 = 0.0, Lt = 0.0, Hz = 0.0, p2 = 0.0, Bs = 0.0, Lp = 0.0;
};

double desplome_muro(double altura, double divisor, const LadoSecciones& lado) {
  // A batter of 0 would put the face at infinity: it is drawn as a vertical face.
  double t = divisor == 0.0 ? 0.0 : altura / divisor;
  if (lado.anula_desplome && t < kDesplomeMinimo) t = 0.0;
  return t;
}

// One cross-section outline: ten vertices stored from point contador + 1 on, ten LINE entities in
// the band of piece k; x and z receive the vertices (index 1..10).
void dibuja_contorno_muro(TArchivoTexto& f, Reg_AtribDXF& atrib, puntos_muro& puntos,
                          int& contador, int k, const ParametrosSeccionMuro& p,
                          const LadoSecciones& lado, double x[11], double z[11]) {
  const double s = lado.signo;
  const double t1 = desplome_muro(p.H, p.p1, lado);
  const double t2 = desplome_muro(p.Hz, p.p2, lado);
  x[1] = p.x0;            z[1] = p.zc;
  x[2] = x[1] + s * t1;   z[2] = z[1] - p.H;
  x[3] = x[2] + s * p.Lt; z[3] = z[2];
  x[4] = x[3];            z[4] = z[3] - p.Hz;
  x[5] = x[2] + s * t2;   z[5] = z[4];
  x[6] = x[1] - s * p.Bs; z[6] = z[5];
  x[7] = x[6] - s * p.Lp; z[7] = z[6];
  x[8] = x[7];            z[8] = z[7] + p.Hz;
  x[9] = x[1] - s * p.Bs; z[9] = z[8];
  x[10] = x[9];           z[10] = z[9] + p.H;
  const double banda = kSeparacionBandas * k;
  for (int m = 1; m <= 10; ++m) {
    ++contador;
    puntos.x[contador] = x[m];
    puntos.y[contador] = 0.0;
    puntos.z[contador] = z[m];
    if (m >= 2) {
      escribe_linea_dxf(f, atrib, x[m], z[m] - banda, 0.0, x[m - 1], z[m - 1] - banda, 0.0);
    }
  }
  escribe_linea_dxf(f, atrib, x[10], z[10] - banda, 0.0, x[1], z[1] - banda, 0.0);
}

// The unfolded elevation of the pieces drawn, from x = 100, with its dimensions.
void dibuja_alzado_desarrollado_muro(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                     const std::vector<PiezaAlzadoMuro>& piezas) {
  double x = kOrigenAlzado;
  for (const PiezaAlzadoMuro& p : piezas) {
    const double d = p.d;
    atrib.Capa = "CONTORNO";
    escribe_linea_dxf(f, atrib, x, p.s[1], 0.0, x, p.s[4], 0.0);
    escribe_linea_dxf(f, atrib, x + d, p.e[1], 0.0, x + d, p.e[4], 0.0);
    for (int i = 1; i <= 4; ++i) {
      escribe_linea_dxf(f, atrib, x, p.s[i], 0.0, x + d, p.e[i], 0.0);
    }
    atrib.Capa = "COTAS";
    auto cota = [&](void (*acota)(TArchivoTexto&, double, double, Reg_AtribDXF&, double, double,
                                  double, double, double, int),
                    double L, double X, double Y, int fila) {
      if (L != 0.0) acota(f, 0.0, 0.0, atrib, L, X, Y, 0.0, 0.0, fila);
    };
    cota(acota_horizontal_inf, std::fabs(d), x, p.s[4], 2);
    if (x == kOrigenAlzado) {
      cota(acota_vertical_izq, std::fabs(p.s[1] - p.s[2]), x, p.s[1], 1);
      cota(acota_vertical_izq, std::fabs(p.s[3] - p.s[4]), x, p.s[3], 1);
    }
    cota(acota_vertical_der, std::fabs(p.e[1] - p.e[2]), x + d, p.e[1], 1);
    cota(acota_vertical_der, std::fabs(p.e[3] - p.e[4]), x + d, p.e[3], 1);
    x += d;
  }
}

// Makes sure the folder of the whole-wall schedule files exists.
void asegura_carpeta_med_muro() {
  const std::string carpeta = CarpetaProyecto + "\\Med";
  if (existe_carpeta(carpeta)) return;
  if (!crea_carpeta(carpeta) && !existe_carpeta(carpeta)) {
    throw ErrorPeticion("Cannot create " + ruta_pantalla(carpeta));
  }
}

bool pregunta_muro(const std::string& texto) {
  return ui::servicios().dialogo_mensaje(texto, ui::TipoMensaje::mtConfirmation, ui::mbYesNo) ==
         ui::mrYes;
}

void dibuja_secciones_muro(TArchivoTexto& f, Reg_AtribDXF& atrib, puntos_muro& puntos, int n,
                           MURO& muro, MURO_armadura& armadura, const LadoSecciones& lado) {
  atrib.Entero2 = 0;
  atrib.Capa = "CONTORNO";
  const bool con_armadura =
      pregunta_muro("Quieres hacer la armadura del muro  = " + std::to_string(n));
  if (lado.completa_n_tipos && muro.n_tipos == 0) muro.n_tipos = 1;
  PiezaArmaduraMuro pieza;
  pieza.contador_puntos = kPrimerPuntoPieza;
  pieza.primer_punto = kPrimerPuntoPieza;
  int k = 0;
  if (!muro.zapata_preguntada)
    muro.zapata_rectangular = pregunta_muro(std::string("Quieres hacer la zapata ") +
                                            lado.nombre_zapata + " con secciones rectangulares?");

  std::vector<PiezaAlzadoMuro> alzado;

  auto dibuja_pieza = [&](const FilaTablaMuro& S, const FilaTablaMuro& E) {
    ++k;
    if (lado.avisa_armadura && k == 25) escribe_mensaje_menu("Generando Armadura");
    atrib.Entero2 = 1;
    atrib.Capa = "CONTORNO";
    const bool rectangular = muro.zapata_rectangular;
    ParametrosSeccionMuro inicio{0.0, S.Z_SUP, S.h, S.P, S.Lt, S.Hz, S.P, S.Bs, S.Lp};
    ParametrosSeccionMuro fin = inicio;
    fin.x0 = kOrigenSeccionFinal;
    fin.zc = E.Z_SUP;
    fin.H = E.Z_SUP - (muro.escalonado ? S.Z_INF : E.Z_INF);
    fin.p1 = (rectangular && !muro.escalonado) ? E.P : S.P;
    if (!rectangular) {
      fin.Lt = E.Lt;
      fin.Lp = E.Lp;
      fin.Bs = E.Bs;
    }
    double xs[11], zs[11], xe[11], ze[11];
    dibuja_contorno_muro(f, atrib, puntos, pieza.contador_puntos, k, inicio, lado, xs, zs);
    dibuja_contorno_muro(f, atrib, puntos, pieza.contador_puntos, k, fin, lado, xe, ze);

    PiezaAlzadoMuro p;
    p.d = E.d;
    for (int i = 1; i <= 4; ++i) {
      p.s[i] = zs[i];
      p.e[i] = ze[i];
    }
    alzado.push_back(p);
    pieza.z1 = zs[1];
    pieza.z2 = ze[1];
    pieza.d = E.d;
    pieza.tipo = E.tipo;
    const double z_cuadro = lado.vertice_cota_cuadro == 1 ? zs[1] : ze[10];
    pieza.y_cuadro = z_cuadro - kSeparacionBandas * k;
    pieza.x_inicio = 0.0;
    pieza.piezas_dibujadas = k;
    pieza.k = k;

    if (con_armadura) {
      atrib.Capa = "CUADRO_DE_DESPIECE";
      if (lado.pasos->crea_armadura) lado.pasos->crea_armadura(f, puntos, n, muro, armadura, pieza);
      asegura_carpeta_med_muro();
      if (lado.pasos->dibuja_barras) {
        lado.pasos->dibuja_barras(f, n, atrib, puntos, armadura, pieza);
      }
    }
  };

  if (muro.desde_archivo_punto) {
    // The wall read from the point file is one piece, formed from its entry. Entry 0 does not
    // exist: a count left at 0 takes the first entry.
    const geometria_muros& g = muro.muros[muro.n_tipos > 0 ? muro.n_tipos : 1];
    FilaTablaMuro S;
    S.tipo = muro.n_tipos;
    S.X = 100.0;
    S.Y = 100.0;
    S.Z_SUP = g.Hmax;
    S.Z_INF = 0.0;
    S.h = g.Hmax;
    S.d = g.Longitud;
    S.Lt = g.Lt;
    S.Lp = g.Lp;
    S.Bs = g.Bs;
    S.P = g.P;
    S.Hz = g.Hz;
    FilaTablaMuro E = S;
    E.X = 100.0 + g.Longitud;
    E.Z_SUP = g.Hmin;
    E.h = g.Hmin;
    dibuja_pieza(S, E);
  } else {
    TArchivoTexto tabla;
    if (lado.tabla_con_abre_lectura) {
      abre_lectura(tabla, archivo_tabla_muro(n));
    } else {
      abre_lectura_planos(tabla, base_muro_importado(n), ".dto");
    }
    busca_cabecera_planos(".", tabla);
    // Rows two by two: the start and the end of a piece. A start row with a negative Y, or
    // without its end row, draws nothing and takes no piece number.
    FilaTablaMuro S, E;
    while (lee_fila_tabla_muro(tabla, S)) {
      const bool con_final = lee_fila_tabla_muro(tabla, E);
      if (S.Y < 0.0 || !con_final) continue;
      dibuja_pieza(S, E);
    }
    tabla.cierra();
  }

  // The dimensions of the elevation take their sizes times the drawing scale: the scale the bar
  // drawers leave behind, also when none has run.
  EscalaDibujo = 1.0;
  if (lado.color_alzado) atrib.Entero2 = 5;
  dibuja_alzado_desarrollado_muro(f, atrib, alzado);

  if (con_armadura && lado.pasos->genera_cuadros) {
    pieza.piezas_dibujadas = k;
    pieza.k = k;
    lado.pasos->genera_cuadros(f, puntos, n, muro, armadura, pieza);
  }
}

}  // namespace

void dibuja_secciones_muro_izq(TArchivoTexto& f2d, TArchivoTexto& /*elemento*/,
                               Reg_AtribDXF& atrib, puntos_muro& puntos, double& /*x_cuadro*/,
                               double& /*y_cuadro*/, int n, MURO& muro, MURO_armadura& armadura,
                               int /*modo*/) {
  LadoSecciones lado;
  lado.pasos = &PasosArmaduraMuroIzq;
  dibuja_secciones_muro(f2d, atrib, puntos, n, muro, armadura, lado);
}

void dibuja_secciones_muro_der(TArchivoTexto& f2d, TArchivoTexto& /*elemento*/,
                               Reg_AtribDXF& atrib, puntos_muro& puntos, double& /*x_cuadro*/,
                               double& /*y_cuadro*/, int n, MURO& muro, MURO_armadura& armadura,
                               int /*modo*/) {
  LadoSecciones lado;
  lado.signo = -1.0;
  lado.anula_desplome = false;
  lado.nombre_zapata = "DERECHA";
  lado.tabla_con_abre_lectura = false;
  lado.completa_n_tipos = false;
  lado.avisa_armadura = false;
  lado.vertice_cota_cuadro = 20;
  lado.color_alzado = true;
  lado.pasos = &PasosArmaduraMuroDer;
  dibuja_secciones_muro(f2d, atrib, puntos, n, muro, armadura, lado);
}
