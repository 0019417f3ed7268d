// Moment-curvature diagrams of a section under a fixed axial force (angle 0). Every point is
// classified for its own strain plane, the class strain limits are applied to the steel laws and
// the ultimate curvature of the branch is found again under them before the point's curvature is
// fixed, so the spacing of the points follows the class of the section. A section keeps its
// geometry throughout (the classification's reading of its file changes only its laws), but for
// a rolled profile, which the classification replaces by its plate version: that one is read
// before the first point, so that every point is classified on its plates and every moment is
// taken about the centroid of the geometry it is integrated on.
//
// The class of a plate section need not follow the curvature: a web under a compression may be
// of class 1 at a trial plane and of class 2 at the plane of the ultimate curvature class 1
// allows, and the next point's trial plane back in class 1. Were each point to take the reach of
// its own class, the points would swing between the two reaches and a branch would no longer run
// in order. A point that would not lie beyond the one before it in its branch therefore keeps the
// class, the laws and the ultimate curvature of that point: the branch goes on with its spacing.

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "section/ayudas_motor.hpp"
#include "section/eje_neutro.hpp"
#include "section/estados_ultimos.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "ui/grafico.hpp"

namespace {

// Curvature given to a point whose curvature is exactly zero: just positive in the negative
// branch, just negative in the positive one, so that both sides of zero are drawn.
constexpr double kCurvaturaCero = 0.0001;

// One point of a branch as the stepping leaves it.
struct PuntoDiagrama {
  int entrada = 0;
  bool negativo = false;
  double curvatura = 0.0;
  double profundidad = 0.0;
  double momento = 0.0;
};

// Runs the stepping scheme: `primera_positiva` is the entry of the first point of the positive
// branch. `al_punto` is called after each point is stored.
void recorre_diagrama(TSeccion& s, int n, char modo, double N, int primera_positiva_texto,
                      const std::function<void(const PuntoDiagrama&)>& al_punto) {
  if (n < 1)
    throw ErrorCalculo("Número de pasos del diagrama momento-curvatura no válido: " +
                       std::to_string(n));
  const auto curvatura_ultima = [&s, N](int sentido, bool& encontrado) {
    double x_rotura = 0.0;
    return 0.999 * calcula_curvatura_ultima_seccion(s.datos, s.materiales.leyes, sentido, 0.0, N,
                                                    encontrado, x_rotura);
  };

  const int total = 2 * n + 1;
  s.mc_momentos.fija_longitud(total);
  s.mc_curvaturas.fija_longitud(total);
  s.mc_profundidades.fija_longitud(total);
  s.mc_rotura.fija_longitud(total);
  s.mc_clases.fija_longitud(total);

  int nn = 0, np = 0;
  switch (modo) {
    case 'F':
    case 'f':
      nn = n;
      np = n + 1;
      break;
    case 'N':
    case 'n':
      nn = n;
      np = 1;
      break;
    case 'P':
    case 'p':
      nn = 0;
      np = n + 1;
      break;
    default:  // no other mode draws anything
      break;
  }
  if (nn + np == 0 || !s.AxilDentroDeLimites(N)) return;

  // A rolled profile ("PMet") is classified on its plate version, which the classification reads
  // (centred) from the auxiliary folder in its place: read here, before the first point, so that
  // the first point too has the class of its plates (the profile itself has none, and its
  // ultimate curvature would be the one of the laws uncut), and so that the centroid below is the
  // one of the geometry every moment is integrated on.
  if (s.datos.tipo == "PMet") s.LeeArchivoSec(true, "", true, true);
  const double zg = calcula_centroide_seccion_qvdc(s.datos, s.materiales.leyes);
  bool encontrado = false;
  double Kp = curvatura_ultima(+1, encontrado);
  double Kn = curvatura_ultima(-1, encontrado);

  // The point before in the branch being stepped (both branches run towards larger curvatures).
  int anterior = -1;

  // One point: classify for the trial plane, find the branch's ultimate curvature again under the
  // class limits, then fix the point's curvature and integrate its moment about the centroid.
  const auto punto = [&](int e, bool negativo, double pasos, double& K) {
    const int sentido = negativo ? -1 : +1;
    const double cero = negativo ? kCurvaturaCero : -kCurvaturaCero;
    double kappa = pasos * K / n;
    if (kappa == 0.0) kappa = cero;
    bool ok = false;
    double x = determina_xm(s.datos, s.materiales.leyes, 0.0, kappa, zg, N, ok);
    // The state the point before left: its class limits and the ultimate curvature under them.
    const seccion datos_previos = s.datos;
    const TMateriales materiales_previos = s.materiales;
    const OrigenPuntos origen_previo = s.origen_puntos;
    const double K_previo = K;
    // The classification reads the section's file again, so that every point starts from the
    // laws of the file before the limits of its class cut them. When that is the section's own
    // file (not the plate version of a rolled profile, "PMet", read above as the classification
    // reads it), the section stays as the diagram was asked for: its origin (the file's reading
    // centres it) and its bars (a caller may have scaled them), so that every moment is taken
    // about the centroid zg above.
    std::optional<seccion> geometria;
    if (s.datos.tipo != "PMet") geometria = s.datos;
    const OrigenPuntos origen = s.origen_puntos;
    s.mc_clases[e] = s.ClasificaPlanoDeformacion(kappa, x);
    if (geometria) {
      s.datos = *geometria;
      s.origen_puntos = origen;
    }
    bool rotura = false;
    K = curvatura_ultima(sentido, rotura);
    s.mc_rotura[e] = rotura;
    kappa = pasos * K / n;
    if (!negativo && std::fabs(kappa) < kCurvaturaCero) kappa = cero;
    if (anterior >= 0 && !(kappa > s.mc_curvaturas[anterior])) {
      // Back behind the point before: the branch keeps that point's class and reach.
      s.datos = datos_previos;
      s.materiales = materiales_previos;
      s.origen_puntos = origen_previo;
      K = K_previo;
      s.mc_clases[e] = s.mc_clases[anterior];
      s.mc_rotura[e] = s.mc_rotura[anterior];
      kappa = pasos * K / n;
      if (!negativo && std::fabs(kappa) < kCurvaturaCero) kappa = cero;
    }
    anterior = e;
    s.mc_curvaturas[e] = kappa;
    const double curvatura_guardada = kappa;
    x = determina_xm(s.datos, s.materiales.leyes, 0.0, kappa, zg, N, ok);
    s.mc_profundidades[e] = x;
    if (kappa == 0.0) kappa = cero;
    s.mc_momentos[e] =
        ok ? calcula_momento_plano_deformacion(s.datos, s.materiales.leyes, kappa, x, 0.0) +
                 (x - zg) * N
           : 0.0;
    al_punto(PuntoDiagrama{e, negativo, curvatura_guardada, x, s.mc_momentos[e]});
  };

  for (int i = 0; i < nn; ++i) punto(i, true, n - i, Kn);
  anterior = -1;
  const int primera_positiva = primera_positiva_texto >= 0 ? primera_positiva_texto : nn;
  for (int i = 0; i < np; ++i) punto(primera_positiva + i, false, i, Kp);
}

}  // namespace

void TSeccion::DiagramaMomentoCurvatura(int n, char modo, double N) {
  recorre_diagrama(*this, n, modo, N, -1, [](const PuntoDiagrama&) {});
}

void TSeccion::DiagramaMomentoCurvaturaTexto(int n, double& m_max, double N, double& curv_m_max,
                                             double& x_m_max, double& m_min, double& curv_m_min,
                                             double& x_m_min, ui::Chart* grafico, char modo,
                                             bool dibuja, const std::string& texto_titulo,
                                             const std::string& titulo_x,
                                             const std::string& titulo_y, int serie) {
  m_max = curv_m_max = x_m_max = 0.0;
  m_min = curv_m_min = x_m_min = 0.0;
  if (n < 1)
    throw ErrorCalculo("Número de pasos del diagrama momento-curvatura no válido: " +
                       std::to_string(n));
  const bool dibujar = dibuja && grafico != nullptr;
  ui::Serie* puntos = nullptr;
  if (dibujar) {
    grafico->LeftAxis.Title.Caption = titulo_y;
    grafico->BottomAxis.Visible = true;
    grafico->BottomAxis.Title.Caption = titulo_x;
    if (grafico->Foot.Text.Count() == 0)
      grafico->Foot.Text.Add(nombre_archivo);
    else
      grafico->Foot.Text[0] = nombre_archivo;
    grafico->Title.Text.Clear();
    grafico->Title.Text.Add(texto_titulo + "=" + formatea_fijo(N, 2));
    for (int i = 0; i < grafico->SeriesCount(); ++i) grafico->Series(i)->Active = false;
    puntos = grafico->Series(serie);
    puntos->Active = true;
    puntos->Clear();
  }
  recorre_diagrama(*this, n, modo, N, n, [&](const PuntoDiagrama& p) {
    if (p.negativo) {
      if (p.momento < m_min) {
        m_min = p.momento;
        x_m_min = p.profundidad;
        curv_m_min = p.curvatura;
      }
    } else if (p.momento > m_max) {
      m_max = p.momento;
      x_m_max = p.profundidad;
      curv_m_max = p.curvatura;
    }
    if (puntos != nullptr) {
      puntos->AddXY(p.curvatura * 1000.0, p.momento);
      puntos->Repaint();
    }
  });
}
