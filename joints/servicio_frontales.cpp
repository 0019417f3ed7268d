// Bearing, preload and slip tables of the end-plate joints and their serviceability summary.
//
// Every value is worked out first and the three tables are written afterwards, so that a row,
// bolt, plate or section that is missing, or a resistance that is nil, ends the request with its
// message before any table has been touched.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

namespace {

const std::string& texto(int n) { return app::MensajesUniones[n]; }

// Language text n followed by a blank and the digit k.
std::string texto_fila(int n, int k) { return texto(n) + " " + std::to_string(k); }

// A bearing row: the bolt-shear line "TR(V)<linea>" and the row (language text) its bolts are in.
struct PlanAplastamiento {
  int linea;
  int mensaje;
  std::string descripcion;
};

// A row of the preload or the slip table.
struct PlanFila {
  int mensaje;
  std::string descripcion;
};

struct Planes {
  std::vector<PlanAplastamiento> aplastamiento;
  std::vector<PlanFila> pretensado, rozamiento;
};

Planes planes_union(int tipo) {
  Planes p;
  if (tipo == kUnionFB) {
    p.aplastamiento = {{1, 49, texto_fila(159, 1)},
                       {2, 50, texto_fila(159, 2)},
                       {3, 51, texto_fila(159, 3)},
                       {4, 51, texto_fila(159, 4)}};
    p.pretensado = {{49, texto_fila(159, 1)}, {51, texto_fila(160, 3)}};
    p.rozamiento = {{49, texto_fila(159, 1)}, {50, texto_fila(159, 2)}, {51, texto_fila(160, 3)}};
  } else if (tipo == kUnionF10B || tipo == kUnionF20B) {
    p.aplastamiento = {{1, 49, texto_fila(159, 1)}, {3, 50, texto_fila(159, 2)}};
    p.pretensado = {{49, texto_fila(159, 1)}, {50, texto_fila(159, 2)}};
    p.rozamiento = p.pretensado;
  } else {
    for (int k = 1; k <= 8; ++k)
      p.aplastamiento.push_back({k, k <= 3 ? 74 : 75,
                                 k <= 3 ? "TRgr1 fila " + std::to_string(k)
                                        : "TRgr2 fila " + std::to_string(k - 3)});
    p.pretensado = {{74, texto(74)}, {75, texto(75)}};
    p.rozamiento = p.pretensado;
  }
  return p;
}

// The bolt row named by language text n, with its bolt.
const TNivel_TR& nivel_con_tornillo_servicio(const TMiDM1& dm, int n) {
  const TNivel_TR& nivel = dm.NivelExigido(n);
  tornillo_de(nivel);
  return nivel;
}

// The force of the solution in the bolt-shear line "TR(V)<k>".
double cortante_linea(int k) {
  const std::string nombre = "TR(V)" + std::to_string(k);
  const TLnCompatibilidad* l =
      MatrizCompatibilidad != nullptr ? MatrizCompatibilidad->BuscaLinea(nombre) : nullptr;
  if (l == nullptr)
    throw ErrorPeticion("Falta la línea \"" + nombre +
                        "\" de la matriz de compatibilidad de la unión");
  return l->Fx();
}

// A resistance that divides: it must be positive.
void exige_resistencia(double r, const std::string& que) {
  if (!(r > 0) || !std::isfinite(r)) throw ErrorPeticion("La resistencia " + que + " es nula");
}

struct ValoresAplastamiento {
  std::string descripcion;
  double maxima, factor, beta, resistencia, cortante, cociente;
};

struct ValoresPretensado {
  std::string descripcion;
  double As, z, traccion, pretensado, cociente;
};

struct ValoresRozamiento {
  std::string descripcion;
  double deslizamiento, ny, nz, resistencia;
};

void escribe(ui::DataSet& tabla, int campo, double x) {
  tabla.Fields[campo].SetAsString(texto_resultado(x));
}

}  // namespace

void TMiDM1::ResultadosServicioFrontales() {
  const int tipo = TipoUnion();
  if (!es_union_frontal(tipo)) return;
  const Planes planes = planes_union(tipo);
  const TChapa& chapa = ChapaUnion;
  const TSolicitaciones& s = SolicitacionesUnion;

  // Bearing on the end plate: only the lines that carry a force. A factor alpha_b·k1/2.5 of 0
  // (not given) is taken as the solver's tolerance, so that its ratio stays a number and fails.
  std::vector<ValoresAplastamiento> aplastamiento;
  for (const PlanAplastamiento& p : planes.aplastamiento) {
    const double cortante = cortante_linea(p.linea);
    if (cortante == 0) continue;
    const TNivel_TR& nivel = nivel_con_tornillo_servicio(*this, p.mensaje);
    if (chapa.ClaveAcero.empty() || !(chapa.t > 0))
      throw ErrorPeticion("La chapa frontal de la unión no tiene espesor o acero");
    ValoresAplastamiento v;
    v.descripcion = p.descripcion;
    v.maxima = nivel.Tornillo->CalculaResAplastamiento(chapa.ClaveAcero, chapa.t);
    v.factor = nivel.AlphaK1Perfil == 0 ? ToleranciaPL : nivel.AlphaK1Perfil;
    v.beta = nivel.BetaLj;
    v.resistencia = v.maxima * v.factor * v.beta;
    exige_resistencia(v.resistencia, "a aplastamiento de " + p.descripcion);
    v.cortante = cortante;
    // The rounded ratio is the one shown and the one judged.
    v.cociente = redondea_decimales(DecimalesResultado, cortante / v.resistencia);
    aplastamiento.push_back(v);
  }

  // Bolt tension under the service forces against the preload.
  if (!(s.GammaMed > 0) || !std::isfinite(s.GammaMed))
    throw ErrorPeticion("El coeficiente GammaMed de las solicitaciones debe ser positivo");
  std::vector<ValoresPretensado> pretensado;
  for (size_t i = 0; i < planes.pretensado.size(); ++i) {
    const PlanFila& p = planes.pretensado[i];
    const TNivel_TR& nivel = nivel_con_tornillo_servicio(*this, p.mensaje);
    if (SeccionUnion == nullptr)
      throw ErrorPeticion("No hay sección de servicio de la unión");
    const bool primera = i == 0;
    ValoresPretensado v;
    v.descripcion = p.descripcion;
    v.As = nivel.Tornillo->As;
    v.z = primera || nivel.nz == 1 ? nivel.z : (nivel.nz - 1) * nivel.pz + nivel.z;
    const double N = primera ? s.CalculaNEser() : s.NEd / s.GammaMed;
    const double M = s.MEd / s.GammaMed;
    v.traccion = nivel.CalculaFuerzaElastica(*SeccionUnion, M, N);
    if (!std::isfinite(v.traccion))
      throw ErrorPeticion("La sección de servicio de la unión no da la tracción de " +
                          p.descripcion);
    v.pretensado = nivel.Tornillo->CalculaPretensado();
    exige_resistencia(v.pretensado, "de pretensado de " + p.descripcion);
    v.cociente = std::max(v.traccion, 0.0) / v.pretensado * app::GammaM3ser;
    pretensado.push_back(v);
  }

  // Slip at serviceability of the rows, and the joint's total.
  std::vector<ValoresRozamiento> rozamiento;
  double suma = 0;
  for (const PlanFila& p : planes.rozamiento) {
    const TNivel_TR& nivel = nivel_con_tornillo_servicio(*this, p.mensaje);
    ValoresRozamiento v;
    v.descripcion = p.descripcion;
    v.deslizamiento = nivel.Tornillo->CalculaResDeslizamiento(chapa.mu);
    v.ny = nivel.ny;
    v.nz = nivel.nz;
    v.resistencia = v.deslizamiento * v.ny * v.nz;
    suma += v.resistencia;
    rozamiento.push_back(v);
  }
  exige_resistencia(suma, "a deslizamiento de la unión");
  const double cociente_servicio = s.CalculaVEser() / suma;

  // One row: the description, the numbers from field 1 on and, when given, the verdict of the
  // ratio in the next field.
  const auto fila = [this](ui::DataSet& t, const std::string& descripcion,
                           std::initializer_list<double> numeros, std::optional<double> cociente) {
    t.Append();
    t.Fields[0].SetAsString(descripcion);
    int campo = 1;
    for (double x : numeros) escribe(t, campo++, x);
    if (cociente) EscribeResultadoValido(t, campo, *cociente);
    t.Post();
  };

  CargaTablaVacia(*FB_Aplastamiento);
  for (const ValoresAplastamiento& v : aplastamiento)
    fila(*FB_Aplastamiento, v.descripcion,
         {v.maxima, v.factor, v.beta, v.resistencia, v.cortante, v.cociente}, v.cociente);
  FB_Aplastamiento->First();

  CargaTablaVacia(*FB_Solicitaciones);
  for (const ValoresPretensado& v : pretensado)
    fila(*FB_Solicitaciones, v.descripcion, {v.As, v.z, v.traccion, v.pretensado, v.cociente},
         v.cociente);
  FB_Solicitaciones->First();

  CargaTablaVacia(*FB_Rozamiento);
  for (const ValoresRozamiento& v : rozamiento)
    fila(*FB_Rozamiento, v.descripcion, {v.deslizamiento, v.ny, v.nz, v.resistencia},
         std::nullopt);

  if (Marco != nullptr) {
    Marco->FijaTextoEdit(1, texto_resultado(suma));
    Marco->FijaTextoEdit(2, texto_resultado(cociente_servicio));
    Marco->FijaTextoEdit(3, ResultadoValido(cociente_servicio));
  }
  FB_Rozamiento->First();
}

}  // namespace joints
