// Readers of the joint's input tables into the joint objects, by row position.
//
// Every reader ends a pending edit of its table, copies the table's whole content (all records in
// stored order, whatever the detail filter shows) and walks the copy counting rows from 0. A row
// whose value is null is skipped but counted, so the label rows of the templates take their place
// without giving a value. Values are read locale-free: not a number reads 999.999, empty 0.

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

namespace {

// The private copy of a table: its structure and records in stored order.
class CopiaTabla {
 public:
  explicit CopiaTabla(ui::DataSet& tabla) {
    tabla.CheckBrowseMode();
    tabla.MergeChangeLog();
    datos_ = tabla.Data();
  }
  int Filas() const { return static_cast<int>(datos_.registros.size()); }
  // The column of a field, by name without regard to case; a missing one ends the request.
  int Columna(std::string_view campo) const {
    for (size_t i = 0; i < datos_.campos.size(); ++i)
      if (iguales_sin_mayusculas(datos_.campos[i].Name, campo)) return static_cast<int>(i);
    throw ErrorPeticion("Campo '" + std::string(campo) + "' no encontrado");
  }
  const ui::Valor& Valor(int fila, int columna) const {
    return datos_.registros[static_cast<size_t>(fila)][static_cast<size_t>(columna)];
  }
  std::string Texto(int fila, int columna) const { return Valor(fila, columna).texto; }

 private:
  ui::PaqueteDatos datos_;
};

// Walks the value column "sValor" of a table: `lee(fila, valor, copia)` for every row whose
// value is not null, with the row counted from 0 over all rows.
void recorre_valores(ui::DataSet& tabla,
                     const std::function<void(int, double, const CopiaTabla&)>& lee) {
  const CopiaTabla copia(tabla);
  const int valor = copia.Columna("sValor");
  for (int fila = 0; fila < copia.Filas(); ++fila) {
    const ui::Valor& v = copia.Valor(fila, valor);
    if (v.nulo) continue;
    lee(fila, convierte_real_local(v.texto, kValorNoNumerico), copia);
  }
}

// A piece that a reader needs and that is missing ends the request once the joint is loaded;
// while a template is still filling the tables the value is left out (the template reads the
// tables again when they are complete). True when the reader goes on without it.
bool sigue_sin(const TMiDM1& dm, const std::string& mensaje) {
  if (dm.UnionCargada) throw ErrorPeticion(mensaje);
  return true;
}

// The piece that a shared look-up finds, under the same rule: nullptr when it is missing while a
// template is still filling the tables.
template <class Busqueda>
auto busca_o_sigue(const TMiDM1& dm, Busqueda&& busca) -> decltype(&busca()) {
  try {
    return &busca();
  } catch (const ErrorPeticion&) {
    if (dm.UnionCargada) throw;
    return nullptr;
  }
}

// The steel key of a plate: the grade of a plate-steel combo and the class of a thickness.
std::string clave_chapa(const TMiDM1& dm, int combo, double t) {
  return grado_acero(dm.TextoCombo(combo)) + clase_espesor(t);
}

TChapa& nueva_chapa(TL_Cubrejuntas& lista, const std::string& nombre) {
  TChapa c;
  c.Nombre = nombre;
  return *lista.Add(std::move(c));
}

// The bolt-row field that a position of DistTR gives, per joint type; nullptr beyond the last.
double TNivel_TR::*campo_distancia(int tipo, int fila) {
  using N = TNivel_TR;
  static double N::*const fb[] = {&N::ny, &N::ey, &N::ez, &N::ny, &N::ey, &N::my, &N::pz,
                                  &N::mz, &N::ny, &N::ey, &N::my, &N::nz, &N::mz};
  static double N::*const f00b[] = {&N::ny, &N::ey, &N::my, &N::nz, &N::pz, &N::mz,
                                    &N::ny, &N::ey, &N::my, &N::nz, &N::pz, &N::mz};
  static double N::*const f10b[] = {&N::ny, &N::ey, &N::my, &N::ez,
                                    &N::ny, &N::ey, &N::my, &N::ez};
  static double N::*const l00b[] = {&N::nx, &N::ex, &N::nz, &N::ez, &N::nx,
                                    &N::ex, &N::ny, &N::ey, &N::py0};
  const auto toma = [fila](const auto& tabla) -> double N::* {
    const int n = static_cast<int>(std::size(tabla));
    return fila >= 0 && fila < n ? tabla[fila] : nullptr;
  };
  if (tipo == kUnionFB) return toma(fb);
  if (tipo >= kUnionF00B && tipo <= kUnionF01BC) return toma(f00b);
  if (tipo == kUnionF10B || tipo == kUnionF20B) return toma(f10b);
  if (es_empalme(tipo)) return toma(l00b);
  return nullptr;
}

}  // namespace

void TMiDM1::LeeSolicitaciones() {
  const int tipo = TipoUnion();
  TSolicitaciones& s = SolicitacionesUnion;
  recorre_valores(*Solicitaciones, [&](int fila, double v, const CopiaTabla&) {
    double TSolicitaciones::* campo = nullptr;
    if (es_union_frontal(tipo)) {
      static double TSolicitaciones::*const c[] = {
          &TSolicitaciones::NEd, &TSolicitaciones::VEd, &TSolicitaciones::MEd,
          &TSolicitaciones::X, &TSolicitaciones::GammaMed};
      if (fila < 5) campo = c[fila];
    } else if (es_empalme(tipo)) {
      static double TSolicitaciones::*const c[] = {&TSolicitaciones::NEd, &TSolicitaciones::VEd,
                                                   &TSolicitaciones::MEd,
                                                   &TSolicitaciones::GammaMed};
      if (fila < 4) campo = c[fila];
    } else if (tipo == kUnionP00P) {
      static double TSolicitaciones::*const c[] = {&TSolicitaciones::NEd, &TSolicitaciones::X,
                                                   &TSolicitaciones::GammaMed};
      if (fila < 3) campo = c[fila];
    }
    if (campo != nullptr) s.*campo = v;
  });
  MuestraSolicitaciones();
}

void TMiDM1::LeeChapas() {
  const int tipo = TipoUnion();
  if (es_union_frontal(tipo)) {
    TChapa& c = ChapaUnion;
    recorre_valores(*ChapaFrontal, [&](int fila, double v, const CopiaTabla&) {
      static double TChapa::*const campos[] = {&TChapa::b,  &TChapa::h,  &TChapa::t, &TChapa::g,
                                               &TChapa::mu, &TChapa::af, &TChapa::aw};
      if (fila < 7) c.*campos[fila] = v;
    });
    c.ClaveAcero = clave_chapa(*this, 3, c.t);
  } else if (es_empalme(tipo)) {
    ListaCubrejuntas.Clear();
    TChapa& alma = nueva_chapa(ListaCubrejuntas, "Alma");
    TChapa& exteriores = nueva_chapa(ListaCubrejuntas, "Alas exteriores");
    TChapa& interiores = nueva_chapa(ListaCubrejuntas, "Alas interiores");
    recorre_valores(*ChapaFrontal, [&](int fila, double v, const CopiaTabla&) {
      switch (fila) {
        case 1: alma.b = v; break;
        case 2: alma.h = v; break;
        case 3: alma.t = v; break;
        case 4: alma.mu = v; break;
        case 6: exteriores.b = v; break;
        case 7: exteriores.h = v; break;
        case 8: exteriores.t = v; break;
        case 9: exteriores.mu = v; break;
        case 11: {
          // The inner plates sit on either side of the web, between the root radii.
          interiores.t = v;
          interiores.b = exteriores.b;
          interiores.mu = exteriores.mu;
          const TPerfil* perfil =
              busca_o_sigue(*this, [this]() -> const TPerfil& { return PerfilBaseExigido(); });
          if (perfil == nullptr) break;
          interiores.h = (exteriores.h - perfil->tw() - 2 * 0.75 * perfil->r()) / 2;
          break;
        }
        default: break;
      }
    });
    alma.ClaveAcero = clave_chapa(*this, 3, alma.t);
    exteriores.ClaveAcero = alma.ClaveAcero;
    interiores.ClaveAcero = alma.ClaveAcero;
  } else if (tipo == kUnionP00P) {
    ListaCubrejuntas.Clear();
    TChapa& interior = nueva_chapa(ListaCubrejuntas, "Cartela interior");
    TChapa& exteriores = nueva_chapa(ListaCubrejuntas, "Cartelas exteriores");
    TChapa& param = nueva_chapa(ListaCubrejuntas, "Param");
    recorre_valores(*ChapaFrontal, [&](int fila, double v, const CopiaTabla&) {
      switch (fila) {
        case 1: interior.b = v; break;
        case 2: interior.h = v; break;
        case 3: interior.t = v; break;
        case 5: exteriores.b = v; break;
        case 6: exteriores.h = v; break;
        case 7: exteriores.t = v; break;
        case 9: param.af = v; break;   // Alfa
        case 10: param.aw = v; break;  // e0/L
        case 11: param.mu = v; break;  // eMin
        case 12: param.g = v; break;   // c
        default: break;
      }
    });
    interior.ClaveAcero = clave_chapa(*this, 3, interior.t);
    exteriores.ClaveAcero = clave_chapa(*this, 8, exteriores.t);
  }
  LlenaPropiedadesTornillo();
}

void TMiDM1::LeeRefuerzo() {
  const int tipo = TipoUnion();
  TRefuerzoChapa& r = RefuerzoChapa;
  r.t = r.z = r.hc = 0;
  recorre_valores(*Refuerzo, [&](int fila, double v, const CopiaTabla&) {
    if (tipo == kUnionF20B) {
      // Haunch: width bc, height hc, position z.
      if (fila == 0) r.t = v;
      else if (fila == 1) r.hc = v;
      else if (fila == 2) r.z = v;
    } else {
      if (fila == 0) r.t = v;
      else if (fila == 1) r.z = v;
    }
  });
}

void TMiDM1::LeeArmaduraLosa() {
  TArmaduraPasiva& a = ArmaduraPasiva;
  a.n = a.Diametro = a.z = a.b = a.h = a.b1 = a.h1 = a.m = a.disc = 0;
  recorre_valores(*ArmPasiva, [&](int fila, double v, const CopiaTabla&) {
    static double TArmaduraPasiva::*const c[] = {&TArmaduraPasiva::n, &TArmaduraPasiva::Diametro,
                                                 &TArmaduraPasiva::z};
    if (fila < 3) a.*c[fila] = v;
  });
  recorre_valores(*Losa, [&](int fila, double v, const CopiaTabla&) {
    static double TArmaduraPasiva::*const c[] = {&TArmaduraPasiva::b,  &TArmaduraPasiva::h,
                                                 &TArmaduraPasiva::b1, &TArmaduraPasiva::h1,
                                                 &TArmaduraPasiva::m,  &TArmaduraPasiva::disc};
    if (fila < 6) a.*c[fila] = v;
  });
  a.AceroArmadura = TextoCombo(5);
  a.Hormigon = TextoCombo(6);
  LlenaDatosArmaduraLosa();
}

void TMiDM1::LeeDistanciasPerfil() {
  const int tipo = TipoUnion();
  bool primera = false;  // row 0 has a value: only then are the others read
  recorre_valores(*DistPerfil, [&](int fila, double v, const CopiaTabla&) {
    if (fila == 0) primera = true;
    if (!primera) return;
    if (es_union_frontal(tipo)) {
      if (fila == 0) Zsup = v;
      else if (fila == 1) Alfa = v;
    } else if (tipo / 100 == 2 && fila == 0) {
      g = v;
    }
  });
}

void TMiDM1::LeeTornillosNiveles() {
  const int tipo = TipoUnion();
  ListaNivelesTR.Clear();

  // The bolt rows, one per row of Tornillos; the bolt by the diameter of "M<d>".
  const CopiaTabla tornillos(*Tornillos);
  const int descrip = tornillos.Columna("sDescrip");
  const int id = tornillos.Columna("sId");
  for (int fila = 0; fila < tornillos.Filas(); ++fila) {
    auto nivel = std::make_unique<TNivel_TR>();
    nivel->Nombre = tornillos.Texto(fila, descrip);
    // A row whose size is not given yet has no bolt; a size that is not a whole number is a
    // conversion error.
    const std::string designacion = tornillos.Texto(fila, id);
    if (!designacion.empty()) {
      const int diametro = convierte_entero_sistema(copia_desde(designacion, 2));
      nivel->Tornillo = ListaTR.BuscaPorDiametro(diametro);
    }
    TTornilloTR* tornillo = nivel->Tornillo;
    ListaNivelesTR.Add(std::move(nivel));
    if (tipo == kUnionP00P) {
      // The pin has its two bolt rows, one in each gusset.
      ListaNivelesTR.First()->Nombre = app::MensajesUniones[249];
      auto segundo = std::make_unique<TNivel_TR>();
      segundo->Nombre = app::MensajesUniones[250];
      segundo->Tornillo = tornillo;
      ListaNivelesTR.Add(std::move(segundo));
    }
  }

  // The distances, by their position over the rows of every bolt row together.
  recorre_valores(*DistTR, [&](int fila, double v, const CopiaTabla& copia) {
    if (tipo == kUnionP00P) {
      if (fila < 2 && fila < ListaNivelesTR.Count()) ListaNivelesTR.GetItem(fila)->ex = v;
      return;
    }
    double TNivel_TR::* campo = campo_distancia(tipo, fila);
    if (campo == nullptr) return;
    const std::string nombre = copia.Texto(fila, copia.Columna("IdTR"));
    TNivel_TR* nivel = ListaNivelesTR.BuscaPorNombre(nombre);
    if (nivel == nullptr && sigue_sin(*this, "No se encontró la fila de tornillos " + nombre))
      return;
    nivel->*campo = v;
  });

  // The geometry and the checks need the bolt of every row.
  for (int i = 0; i < ListaNivelesTR.Count(); ++i) {
    const TNivel_TR& nivel = *ListaNivelesTR.GetItem(i);
    busca_o_sigue(*this, [&nivel]() -> const TTornilloTR& { return tornillo_de(nivel); });
  }

  CalculaGeometriaNiveles();
  CalculaCoordenadasTR();
}

}  // namespace joints
