// The 3D model of a side wall: the pieces are read pair by pair (two rows of the wall geometry
// table, or the one pair formed from the point-file entry), and each pair gives a start outline
// and an end outline of ten vertices. The angle state carries the direction of the previous end
// row over to the next start outline, so that two pieces share the section at their joint.
//
// The two builders differ only in the side on which the battered face lies (a mirror about the
// piece's axis), the text of their question and two small extras of the left one, so both run
// the same routine with a side flag.

#include "drawings/side_walls/muro_3d.hpp"

#include <cmath>
#include <string>

#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/archivos_muros.hpp"
#include "drawings/side_walls/importa_muros.hpp"
#include "ui/servicios.hpp"

namespace {

constexpr double kPiMuro3d = 3.14159265358979323846;
// The builders' outlines start after this point of the table.
constexpr int kPrimerPuntoMuro3d = 200;
constexpr int kVerticesContornoMuro3d = 10;
// Points per side face handed to the element writer.
constexpr double kPuntosCaraMuro3d = 4.0;
constexpr int kColorInicioMuro3d = 0;  // no colour group
constexpr int kColorFinMuro3d = 2;

enum class LadoMuro3d { Izquierdo, Derecho };

struct PuntoMuro3d {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The horizontal run of the battered face over a height: height / P, none for a P of 0 (which
// would otherwise put infinite coordinates into the drawing and the element file).
double retranqueo_talud_muro3d(double altura, double P) { return P == 0.0 ? 0.0 : altura / P; }

// Plan point p moved by d along direction phi (degrees).
PuntoMuro3d desplaza_muro3d(const PuntoMuro3d& p, double d, double phi) {
  const double r = phi * kPiMuro3d / 180.0;
  return {p.x + d * std::cos(r), p.y + d * std::sin(r), p.z};
}

PuntoMuro3d con_cota_muro3d(PuntoMuro3d p, double z) {
  p.z = z;
  return p;
}

// One call of a builder: the files, the point counter and the outlines written.
class ConstructorMuro3d {
 public:
  ConstructorMuro3d(TArchivoTexto& entidades, Reg_AtribDXF& atrib, puntos_muro& puntos)
      : entidades_(entidades), atrib_(atrib), puntos_(puntos) {}

  int contador() const { return contador_; }
  int contornos() const { return contornos_; }
  // Whether one more piece (twenty vertices) fits in the table.
  bool cabe_pieza() const { return contador_ + 2 * kVerticesContornoMuro3d <= kMaxPuntosTablaMuro; }

  // Stores the ten vertices in order and draws each edge (new vertex first, previous second),
  // closing from the tenth back to the first.
  void contorno(const PuntoMuro3d (&v)[kVerticesContornoMuro3d], int color) {
    atrib_.Entero2 = color;
    const int primero = contador_ + 1;
    for (int k = 0; k < kVerticesContornoMuro3d; ++k) {
      ++contador_;
      puntos_.x[contador_] = v[k].x;
      puntos_.y[contador_] = v[k].y;
      puntos_.z[contador_] = v[k].z;
      if (k > 0) linea(contador_, contador_ - 1);
    }
    linea(contador_, primero);
    ++contornos_;
  }

 private:
  void linea(int a, int b) {
    escribe_linea_dxf(entidades_, atrib_, puntos_.x[a], puntos_.y[a], puntos_.z[a], puntos_.x[b],
                      puntos_.y[b], puntos_.z[b]);
  }

  TArchivoTexto& entidades_;
  Reg_AtribDXF& atrib_;
  puntos_muro& puntos_;
  int contador_ = kPrimerPuntoMuro3d;
  int contornos_ = 0;
};

// The directions of the battered side (b) and of the vertical side (f) of an outline.
struct LadosMuro3d {
  double b = 0.0, f = 0.0;
};

LadosMuro3d lados_muro3d(LadoMuro3d lado, double theta, double alfa, double beta) {
  if (lado == LadoMuro3d::Izquierdo) return {theta + alfa, theta - beta};
  return {theta - beta, theta + alfa};
}

void contorno_inicio_muro3d(ConstructorMuro3d& c, const FilaTablaMuro& S, LadosMuro3d lados) {
  PuntoMuro3d v[kVerticesContornoMuro3d];
  v[0] = {S.X, S.Y, S.Z_SUP};
  v[1] = con_cota_muro3d(desplaza_muro3d(v[0], retranqueo_talud_muro3d(S.h, S.P), lados.b),
                         v[0].z - S.h);
  v[2] = desplaza_muro3d(v[1], S.Lt, lados.b);
  v[3] = con_cota_muro3d(v[2], v[2].z - S.Hz);
  v[4] = con_cota_muro3d(desplaza_muro3d(v[1], retranqueo_talud_muro3d(S.Hz, S.P), lados.b),
                         v[3].z);
  v[5] = con_cota_muro3d(desplaza_muro3d(v[0], S.Bs, lados.f), v[4].z);
  v[6] = desplaza_muro3d(v[5], S.Lp, lados.f);
  v[7] = con_cota_muro3d(v[6], v[6].z + S.Hz);
  v[8] = con_cota_muro3d(desplaza_muro3d(v[0], S.Bs, lados.f), v[7].z);
  v[9] = con_cota_muro3d(v[8], v[8].z + S.h);
  c.contorno(v, kColorInicioMuro3d);
}

void contorno_fin_muro3d(ConstructorMuro3d& c, const FilaTablaMuro& S, const FilaTablaMuro& E,
                         LadosMuro3d lados, bool rectangular, bool escalonado) {
  const double zb = escalonado ? S.Z_INF : E.Z_INF;
  const double hE = E.Z_SUP - zb;
  const double P = rectangular && !escalonado ? E.P : S.P;
  const double Lt = rectangular ? S.Lt : E.Lt;
  const double Bs = rectangular ? S.Bs : E.Bs;
  const double Lp = rectangular ? S.Lp : E.Lp;
  PuntoMuro3d v[kVerticesContornoMuro3d];
  v[0] = {E.X, E.Y, E.Z_SUP};
  v[1] = con_cota_muro3d(desplaza_muro3d(v[0], retranqueo_talud_muro3d(hE, P), lados.b),
                         v[0].z - hE);
  v[2] = desplaza_muro3d(v[1], Lt, lados.b);
  v[3] = con_cota_muro3d(v[2], v[2].z - S.Hz);
  v[4] = con_cota_muro3d(desplaza_muro3d(v[1], retranqueo_talud_muro3d(S.Hz, S.P), lados.b),
                         v[3].z);
  v[5] = con_cota_muro3d(desplaza_muro3d(v[0], Bs, lados.f), v[4].z);
  v[6] = desplaza_muro3d(v[5], Lp, lados.f);
  v[7] = con_cota_muro3d(v[6], v[6].z + S.Hz);
  v[8] = con_cota_muro3d(desplaza_muro3d(v[0], Bs, lados.f), v[7].z);
  v[9] = con_cota_muro3d(v[8], v[8].z + hE);
  c.contorno(v, kColorFinMuro3d);
}

// The single piece of a wall read from the point file: from (100, 100) along +X.
void pieza_archivo_punto_muro3d(const geometria_muros& g, FilaTablaMuro& S, FilaTablaMuro& E) {
  S = FilaTablaMuro{};
  S.X = 100.0;
  S.Y = 100.0;
  S.Z_SUP = g.Hmax;
  S.h = g.Hmax;
  S.Lt = g.Lt;
  S.Lp = g.Lp;
  S.Bs = g.Bs;
  S.P = g.P;
  S.Hz = g.Hz;
  E = S;
  E.X = 100.0 + g.Longitud;
  E.Z_SUP = g.Hmin;
  E.h = g.Hmin;
}

void crea_muro_3d(LadoMuro3d lado, TArchivoTexto& entidades, TArchivoTexto& elemento,
                  Reg_AtribDXF& atrib, puntos_muro& puntos, int n, MURO& muro) {
  const bool izquierdo = lado == LadoMuro3d::Izquierdo;
  atrib.Capa = "CONTORNO";
  atrib.Entero2 = 0;
  if (izquierdo && muro.n_tipos == 0) muro.n_tipos = 1;

  ConstructorMuro3d c(entidades, atrib, puntos);
  const std::string pregunta = std::string("Quieres hacer la zapata ") +
                               (izquierdo ? "IZQUIERDA" : "DERECHA") +
                               " con secciones rectangulares?";
  if (!muro.zapata_preguntada)
    muro.zapata_rectangular = ui::servicios().dialogo_mensaje(pregunta,
                                                              ui::TipoMensaje::mtConfirmation,
                                                              ui::mbYesNo) == ui::mrYes;

  const bool desde_punto = muro.desde_archivo_punto;
  TArchivoTexto tabla;
  if (!desde_punto) {
    abre_lectura(tabla, archivo_tabla_muro(n));
    busca_cabecera_planos(".", tabla);
  }

  bool primera = true;  // no direction carried yet
  double theta = 0.0, alfa = 0.0, beta = 0.0, rho = 0.0;
  double distancia = 0.0;
  bool completa = false;
  while (!completa) {
    FilaTablaMuro S, E;
    if (desde_punto) {
      pieza_archivo_punto_muro3d(muro.muros[muro.n_tipos], S, E);
      completa = true;
    } else {
      // An empty start row ends the table; an empty end row drops its pair.
      if (!lee_fila_tabla_muro(tabla, S)) break;
      if (!lee_fila_tabla_muro(tabla, E)) continue;
    }

    if (izquierdo) {
      const double dx = E.X - S.X, dy = E.Y - S.Y;
      if (dx != 0.0 && dy != 0.0) distancia = std::sqrt(dx * dx + dy * dy);
      escribe_mensaje_menu(formatea_general(distancia));
    }

    if (S.Y >= 0.0) {
      if (!c.cabe_pieza()) {
        escribe_mensaje_menu("Tabla de puntos llena: el muro " + entero_a_texto(n) +
                             " se dibuja hasta el punto " + entero_a_texto(c.contador()));
        break;
      }
      if (primera) {
        theta = S.direccion;
        rho = theta + 180.0;
        alfa = (rho - theta) / 2.0;
        beta = (360.0 - (rho - theta)) / 2.0;
        primera = false;
      } else {
        theta = rho - 180.0;
      }
      contorno_inicio_muro3d(c, S, lados_muro3d(lado, theta, alfa, beta));

      rho = theta + 180.0;
      theta = E.direccion;
      alfa = (rho - theta) / 2.0;
      if (muro.zapata_rectangular) beta = (360.0 - (rho - theta)) / 2.0;
      contorno_fin_muro3d(c, S, E, lados_muro3d(lado, theta, alfa, beta),
                          muro.zapata_rectangular, muro.escalonado);
      rho = theta + 180.0;
    }
    distancia /= 10.0;
  }

  escribe_elemento_encofrado(entidades, elemento, puntos, c.contador(), c.contornos(),
                             kPrimerPuntoMuro3d, kPuntosCaraMuro3d);
  tabla.cierra();
}

}  // namespace

void crea_muro_izquierdo_3d(TArchivoTexto& entidades, TArchivoTexto& elemento,
                            Reg_AtribDXF& atrib, puntos_muro& puntos, double x_origen,
                            double y_origen, int n, MURO& muro, const MURO_armadura& armadura) {
  (void)x_origen, (void)y_origen, (void)armadura;
  crea_muro_3d(LadoMuro3d::Izquierdo, entidades, elemento, atrib, puntos, n, muro);
}

void crea_muro_derecho_3d(TArchivoTexto& entidades, TArchivoTexto& elemento, Reg_AtribDXF& atrib,
                          puntos_muro& puntos, double x_origen, double y_origen, int n,
                          MURO& muro, const MURO_armadura& armadura) {
  (void)x_origen, (void)y_origen, (void)armadura;
  crea_muro_3d(LadoMuro3d::Derecho, entidades, elemento, atrib, puntos, n, muro);
}
