#include "joints/modelo_union.hpp"

namespace joints {

TTornilloTR* TLista_TR::BuscaPorDiametro(int) const { return nullptr; }

double TChapa::CalculaFyd() const { return 0; }
double TChapa::CalculaT2Cuartos() const { return 0; }
double TChapa::CalculaMplUnitario() const { return 0; }

double TL_Cubrejuntas::MaxValueB() const { return 0; }

double TSolicitaciones::CalculaVzEd() const { return 0; }
double TSolicitaciones::CalculaVEser() const { return 0; }
double TSolicitaciones::CalculaNEser() const { return 0; }
double TSolicitaciones::CalculaExcentricidadMII(double, double) const { return 0; }
double TSolicitaciones::CalculaMII(double, double) const { return 0; }
double TSolicitaciones::CalculaMyEd(double, double) const { return 0; }
double TSolicitaciones::CalculaMEser(double, double) const { return 0; }

double TArmaduraPasiva::CalculaAreaBarra() const { return 0; }
double TArmaduraPasiva::CalculaAreaLosa() const { return 0; }
double TArmaduraPasiva::CalculaAreaLosa1() const { return 0; }
double TArmaduraPasiva::CalculaFcd() const { return 0; }
double TArmaduraPasiva::CalculaFyd() const { return 0; }
double TArmaduraPasiva::CalculaResArmadura() const { return 0; }
double TArmaduraPasiva::CalculaResLosa() const { return 0; }
double TArmaduraPasiva::CalculaResLosa1() const { return 0; }
double TArmaduraPasiva::CalculaCantoTotal() const { return 0; }

}  // namespace joints
