#pragma once
// The joint object model: bolt rows with their bolt positions, plates, steels, rolled profiles,
// design forces, named values of the plate checks, the reinforcement and slab record and the
// stiffener record, with one owning list per class. The joint data module (modulo_uniones.hpp)
// owns one instance of each list and record for the joint being designed; its readers fill them
// from the joint tables and the checks read them.
//
// Units are those of the joint tables: lengths mm, forces kN, moments kNm, stresses N/mm²;
// profile areas cm² and moduli cm³. Every look-up by name is exact and case-sensitive and gives
// the first match, nullptr when there is none.

#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "joints/tornillos.hpp"

class TSeccion;

namespace joints {

// An owning list whose items keep the order of addition. GetItem out of range ends the request
// (ErrorRango); First and Last of an empty list give nullptr.
template <class T>
class ListaPropia {
 public:
  ListaPropia() = default;
  ListaPropia(const ListaPropia&) = delete;
  ListaPropia& operator=(const ListaPropia&) = delete;
  ListaPropia(ListaPropia&&) = default;
  ListaPropia& operator=(ListaPropia&&) = default;

  int Add(std::unique_ptr<T> item) {
    items_.push_back(std::move(item));
    return Count() - 1;
  }
  T* Add(T item) {
    items_.push_back(std::make_unique<T>(std::move(item)));
    return items_.back().get();
  }
  void Insert(int indice, std::unique_ptr<T> item) {
    if (indice < 0 || indice > Count()) throw ErrorRango("Índice de lista fuera de rango");
    items_.insert(items_.begin() + indice, std::move(item));
  }
  T* First() const { return items_.empty() ? nullptr : items_.front().get(); }
  T* Last() const { return items_.empty() ? nullptr : items_.back().get(); }
  T* GetItem(int indice) const {
    if (indice < 0 || indice >= Count()) throw ErrorRango("Índice de lista fuera de rango");
    return items_[static_cast<size_t>(indice)].get();
  }
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }

 protected:
  template <class Clave>
  T* busca(const std::string& nombre, Clave clave) const {
    for (const auto& i : items_)
      if ((*i).*clave == nombre) return i.get();
    return nullptr;
  }
  std::vector<std::unique_ptr<T>> items_;
};

// One bolt position: X across the plate from its centre line (along the member for splices),
// Y down from the plate's top edge (vertical from the plate's centre for splices); Z stays 0.
struct TXYZ {
  double X = 0, Y = 0, Z = 0;
};

class TL_Coor : public ListaPropia<TXYZ> {};

// One bolt row or bolt group. It refers to a bolt of the data module's bolt list (not owned) and
// owns its bolt positions.
class TNivel_TR {
 public:
  std::string Nombre;
  TTornilloTR* Tornillo = nullptr;
  double ny = 0, ey = 0, py = 0, my = 0;  // across: count, edge, pitch, distance to the web face
  double nz = 0, ez = 0, pz = 0, mz = 0;  // down: count, edge, pitch, distance to the flange face
  double z = 0;     // depth of the first bolt below the base profile's centroid
  double pz12 = 0;  // clear distance between two bolt groups
  // Bearing reductions alpha_b·k1/2.5 on the profile, the web or outer splice plates and the
  // inner flange plates, and the long-joint factor (written by the distance checks).
  double AlphaK1Perfil = 0, AlphaK1Cubrejuntas = 0, AlphaK1Interior = 0, BetaLj = 0;
  // Splice rows.
  double nx = 0, ex = 0, px = 0, exb = 0, py0 = 0, eyi = 0, eyb = 0, ezb = 0;
  // Pin rows.
  double mx = 0, a = 0, c = 0;
  TL_Coor Coordenadas;

  // Resistance of one bolt of a splice row (kN): the smallest of its double-shear resistance and
  // the bearing resistances on the cover plates and on the profile, reduced by the row's bearing
  // and long-joint factors.
  double CalculaResistencia() const;
  // True when the row is not ductile: its bolts would shear (2·Fv) before the plates reach their
  // bearing resistance.
  bool FallaDuctilidad() const;
  // Service force of one bolt of the row (kN) from the strain plane of the joint's service
  // section under the service moment M (kNm) and axial force N (kN); 0 for a row that is neither
  // the first nor the second row of the joint type.
  double CalculaFuerzaElastica(TSeccion& seccion, double M, double N) const;
};

// The row's bolt; a row without one ends the request ("La fila de tornillos <name> no tiene
// tornillo").
const TTornilloTR& tornillo_de(const TNivel_TR& nivel);

class TL_NivelesTR : public ListaPropia<TNivel_TR> {
 public:
  TNivel_TR* BuscaPorNombre(const std::string& nombre) const {
    return busca(nombre, &TNivel_TR::Nombre);
  }
  // True when the compatibility distribution is not allowed: false when `forzado`; otherwise true
  // at the first row that fails the ductility test, and for an empty list.
  bool ValidarDistribucionEsfuerzos(bool forzado) const;
};

class TLista_TR : public ListaPropia<TTornilloTR> {
 public:
  // The first bolt whose d equals n exactly.
  TTornilloTR* BuscaPorDiametro(int n) const;
};

// One plate: end plate, splice plates ("Alma", "Alas exteriores", "Alas interiores"), pin plates
// ("Cartela interior", "Cartelas exteriores") or the pin parameters ("Param", whose fields hold
// what their reader gives them). b width, h height, t thickness, g gap or packing thickness, mu
// friction factor, af and aw the flange and web weld throats; ClaveAcero the key of its steel.
class TChapa {
 public:
  std::string Nombre;
  double b = 0, h = 0, t = 0, g = 0, mu = 0, af = 0, aw = 0;
  std::string ClaveAcero;

  // fy of its steel (the data module's ListaAceros) / GammaM0; an unknown key ends the request.
  double CalculaFyd() const;
  double CalculaT2Cuartos() const;    // t²/4
  double CalculaMplUnitario() const;  // fyd·t²/4/1000, kNm per m
};

class TL_Cubrejuntas : public ListaPropia<TChapa> {
 public:
  TChapa* BuscaPorNombre(const std::string& nombre) const { return busca(nombre, &TChapa::Nombre); }
  // The largest b of the plates; 0 when the list is empty or no b is positive.
  double MaxValueB() const;
};

// One steel: a structural grade with its thickness class ("S 275t40"), a bolt grade ("A8.8") or a
// reinforcing steel ("B-500-S").
struct TAcero {
  std::string Clave;
  double fy = 0, fu = 0;
};

class TL_Aceros : public ListaPropia<TAcero> {
 public:
  TAcero* BuscaPorNombre(const std::string& clave) const { return busca(clave, &TAcero::Clave); }
};

// One rolled profile of the catalogue: reals 1 to 29 as the profile tables give them (2 h, 3 b,
// 4 tw, 5 tf, 6 r, 8 A cm², 9 depth between the flanges, 17 Wpl,y cm³, 19 Avz cm², 20 I cm⁴) and
// the picture text of the table's column 30.
class TPerfil {
 public:
  std::string Nombre;
  double Real[30] = {};  // Real[1] … Real[29]; Real[0] unused
  std::string Imagen;
  double h() const { return Real[2]; }
  double b() const { return Real[3]; }
  double tw() const { return Real[4]; }
  double tf() const { return Real[5]; }
  double r() const { return Real[6]; }
  double A() const { return Real[8]; }
  double hi() const { return Real[9]; }
  double W() const { return Real[17]; }
};

class TL_Perfiles : public ListaPropia<TPerfil> {
 public:
  TPerfil* BuscaPorNombre(const std::string& nombre) const {
    return busca(nombre, &TPerfil::Nombre);
  }
};

// Design forces: NEd (kN, negative in compression), VEd (kN), MEd = My,Ed (kNm), X the buckling
// reduction factor of the member, GammaMed the mean load factor from design to service forces.
// A and W are the profile's area (cm²) and section modulus (cm³).
class TSolicitaciones {
 public:
  double NEd = 0, VEd = 0, MEd = 0, X = 0, GammaMed = 0;

  double CalculaVzEd() const;   // |VEd|
  double CalculaVEser() const;  // |VEd|/GammaMed
  double CalculaNEser() const;  // NEd/GammaMed to a whole number, halves away from zero
  double CalculaExcentricidadMII(double A, double W) const;  // (1/X - 1)·W/A, cm
  double CalculaMII(double A, double W) const;               // 0 in tension, else NEd·e/100 (kNm)
  double CalculaMyEd(double A, double W) const;   // MEd plus |MII| in its sense under compression
  double CalculaMEser(double A, double W) const;  // My,Ed/GammaMed to 1 decimal
};

// A named value of the plate checks ("zmin", "Cy1" …).
struct TElemento {
  std::string Nombre;
  double Valor = 0;
};

// Bolt-row forces as the plate checks read them: row j (from 1) holds in element 1 the force F of
// a bolt row and in element 2 its position z; row 0 is not used (TMiDM1::TablaFuerzasTR).
using MatrizFilas = std::vector<std::vector<double>>;

class TL_Elementos : public ListaPropia<TElemento> {
 public:
  TElemento* BuscaPorNombre(const std::string& nombre) const {
    return busca(nombre, &TElemento::Nombre);
  }
  // Internal work per unit plastic moment of the named yield-line pattern ("Cy1" … "Cz8",
  // "zch1" … "zch4", "zmin", "zmax", the joint type's bolt rows); `forzado` selects F20B's own
  // pattern.
  double SUMK(bool forzado) const;
  // External work of the mechanism "M0", "M1" or "M2" under the bolt-row forces; 0 for another.
  double SUMWext(const MatrizFilas& filas, const std::string& mecanismo) const;
};

// Reinforcement and slab of a composite joint. "Rounded" below is to the nearest whole number,
// ties to even.
struct TArmaduraPasiva {
  double n = 0, Diametro = 0, z = 0, b = 0, h = 0, b1 = 0, h1 = 0, m = 0, disc = 0;
  std::string AceroArmadura;  // "B-400-S" or "B-500-S"
  std::string Hormigon;       // "HA-30" and the like

  double CalculaAreaBarra() const;  // pi·Ø²/4, rounded
  double CalculaAreaLosa() const;   // b·h, rounded
  double CalculaAreaLosa1() const;  // b1·h1, rounded
  // fck/GammaC to 2 decimals (ties to even); fck the whole number after the first "-" of
  // Hormigon (a name without one ends the request with a conversion error).
  double CalculaFcd() const;
  double CalculaFyd() const;          // fy of AceroArmadura / GammaS, rounded
  double CalculaResArmadura() const;  // bar area·fyd/1000, rounded (kN, one bar)
  double CalculaResLosa() const;      // 0.85·fcd·slab area/1000, rounded
  double CalculaResLosa1() const;     // the same for the second slab part
  double CalculaCantoTotal() const;   // h + h1
};

// Stiffener or haunch plate: t thickness, z position, hc height.
struct TRefuerzoChapa {
  std::string Nombre;
  double t = 0, z = 0, hc = 0;
  double CalculaArea() const { return t * hc; }
  double CalculaZCentro() const { return z + hc / 2; }
};

}  // namespace joints
