// The two Von Mises checks of the welded-joint frame: every seam of the frontal (lateral) weld
// under the design forces N (kN), My (kNm) and Vz (kN) of the forces table.
//
// Both checks take the same steps: the seams typed and not applied applied first, by the page's
// own update ("Actualizar"), so that the weld checked is the one on the page; the forces of the
// forces table read (each cell a number of either sign up to kEsfuerzoSoldadura, refused by name
// otherwise: every result of the page (table, summary, stress pictures, read-outs) is then
// cleared, as it no longer matches the table, and nothing is computed; a table without records
// gets one with the defaults 0, 10 and 10, shown), the former results cleared, the weld's limit
// fu / (beta_w gamma_M2) from the material table, the pictures, then one results row per seam in
// the weld object's order. The lateral check reads the two flange ordinates first, as its update
// does. The frontal pictures are the weld and its stresses over the depth; the lateral ones the
// side view of the seams and the charts of each seam's "Sigma" and "Tau" along it, the values its
// row lists. A seam's row comes from the weld object: its stresses at both ends, its shear stress
// and, from CompruebaCordon, the largest equivalent stress along it with its ordinate and throat
// components. A seam passes when that stress is within the limit (equality passes) and
// |sigma_perp| within 0.9 fu / gamma_M2; the summary names the largest equivalent stress of all
// seams and whether the weld passes.
//
// Results are written in fixed notation with the system's decimal separator: two decimals, the
// critical ordinate one.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "section/dibujo_soldaduras.hpp"
#include "section/tensiones_soldadura.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/dbgrid.hpp"

namespace joints {

namespace {

// A number of the current record's field, or `defecto` when the table is empty or the cell is not
// a number.
double real_campo(ui::DataSet& tabla, const char* campo, double defecto) {
  if (tabla.IsEmpty()) return defecto;
  double valor = defecto;
  bool ok = false;
  lee_real_defecto(tabla.FieldByName(campo).AsString(), valor, ok, defecto);
  return ok ? valor : defecto;
}

// The design forces of the first record of the forces table shown in `rejilla` (a table without
// records gets one with the defaults, shown).
struct Fuerzas {
  double N = 0.0, My = 0.0, Vz = 0.0;
};

Fuerzas lee_fuerzas(ui::DBGrid& rejilla) {
  ui::DataSet& tabla = *rejilla.conjunto();
  tabla.CheckBrowseMode();
  if (tabla.IsEmpty()) {
    tabla.Append();
    tabla.FieldByName("Nsd [kN]").SetAsString(texto_fijo(0.0, 2));
    tabla.FieldByName("My,Sd [kNm]").SetAsString(texto_fijo(10.0, 2));
    tabla.FieldByName("Vz,Sd [kN]").SetAsString(texto_fijo(10.0, 2));
    tabla.Post();
  }
  tabla.First();
  Fuerzas f;
  const ui::Admite esfuerzo = ui::Admite::cualquiera(kEsfuerzoSoldadura);
  f.N = ui::lee_celda_tabla(rejilla, "Nsd [kN]", esfuerzo);
  f.My = ui::lee_celda_tabla(rejilla, "My,Sd [kNm]", esfuerzo);
  f.Vz = ui::lee_celda_tabla(rejilla, "Vz,Sd [kN]", esfuerzo);
  return f;
}

// What a seam's results row shows.
struct FilaCordon {
  double sigma_inicio = 0.0, sigma_fin = 0.0, tau = 0.0;
  double von_mises = 0.0;
  double z_critica = 0.0;
  double sigma_perp = 0.0, tau_perp = 0.0, tau_par = 0.0;
};

// `lee` reads the check's typed fields; a refusal clears the results (`borra`) before it ends the
// request.
template <class Lectura>
auto lee_o_borra(const std::function<void()>& borra, Lectura lee) {
  try {
    return lee();
  } catch (const ui::CampoRechazado&) {
    borra();
    throw;
  }
}

// The steps both checks share, around the per-seam rows that `fila(i)` gives (i from 0).
// `borra` clears the page's results, before a run and on a refusal.
template <class Soldadura, class Fila>
void comprueba_soldadura(TFrameUnionesSoldFr& marco, Soldadura& w, ui::DataSet& material,
                         ui::DBGrid& fuerzas, ui::DataSet& resultados, ui::Label& resumen,
                         Fila fila, const std::function<void()>& borra,
                         const std::function<void()>& dibuja) {
  const Fuerzas f = lee_o_borra(borra, [&fuerzas] { return lee_fuerzas(fuerzas); });
  borra();

  w.Cumple = true;
  std::string veredicto = app::texto_idioma(113);

  const double fu = real_campo(material, "fu [MPa]", 1.1 * w.fy);
  const double beta_w = calcula_beta_w_soldadura(w.fy);
  w.fvw = calcula_resistencia_soldadura(fu, beta_w, app::GammaM2);

  marco.N = f.N;
  marco.My = f.My;
  marco.Vz = f.Vz;

  const std::string limite = texto_fijo(w.fvw, 2);
  resumen.Caption = "fu/beta,W/GammaM2 [MPa] = " + limite;

  // The stress routines read the group's cached properties: refresh them from its seams.
  w.CalculaInerciaZ();
  dibuja();

  double maximo = 0.0;
  for (int i = 0; i < w.NumCordones; ++i) {
    const FilaCordon r = fila(i);
    maximo = std::max(maximo, r.von_mises);
    const bool cumple = cumple_cordon(r.von_mises, r.sigma_perp, fu, beta_w, app::GammaM2);
    if (!cumple) {
      w.Cumple = false;
      veredicto = app::texto_idioma(114);
    }
    resultados.Append();
    resultados.FieldByName("Cordon").SetAsInteger(i + 1);
    resultados.FieldByName("Sigma,zi [MPa]").SetAsString(texto_fijo(r.sigma_inicio, 2));
    resultados.FieldByName("Sigma,zf [MPa]").SetAsString(texto_fijo(r.sigma_fin, 2));
    resultados.FieldByName("Tau [MPa]").SetAsString(texto_fijo(r.tau, 2));
    resultados.FieldByName("Von Mises [MPa]").SetAsString(texto_fijo(r.von_mises, 2));
    resultados.FieldByName("ok?").SetAsString(app::texto_idioma(cumple ? 83 : 84));
    resultados.FieldByName("z,crit VM [mm]").SetAsString(texto_fijo(r.z_critica, 1));
    resultados.FieldByName("n (z,crit) [MPa]").SetAsString(texto_fijo(r.sigma_perp, 2));
    resultados.FieldByName("t Perp (z,crit) [MPa]").SetAsString(texto_fijo(r.tau_perp, 2));
    resultados.FieldByName("t Par (z,crit) [MPa]").SetAsString(texto_fijo(r.tau_par, 2));
    resultados.Post();
  }

  resumen.Caption = veredicto + " | Von Mises, Max [MPa] = " + texto_fijo(maximo, 2) +
                    (w.Cumple ? " < " : " > ") + "fu/beta,W/GammaM2 [MPa] = " + limite;
}

}  // namespace

void TFrameUnionesSoldFr::ToolButton4Click() {
  if (!SoldaduraFrontal) return;
  // The seams on the page are the ones checked: edits not applied are applied first, as the
  // page's update does (a cell it refuses ends the request by name, every result cleared).
  if (CordonesFrontalesSinAplicar()) ToolButton3Click();
  TSoldaduraFr& w = *SoldaduraFrontal;
  auto fila = [this, &w](int i) {
    FilaCordon r;
    r.sigma_inicio = w.TensionNormal(N, My, w.z0[i]);
    r.sigma_fin = w.TensionNormal(N, My, w.zf[i]);
    r.tau = w.TensionCordon(i, Vz);
    // A seam without stress has no critical point of its own: its start, with zero components.
    r.z_critica = w.z0[i];
    r.von_mises = w.CompruebaCordon(i + 1, N, My, Vz, w.z0[i], w.zf[i], r.z_critica,
                                    r.sigma_perp, r.tau_perp, r.tau_par);
    return r;
  };
  comprueba_soldadura(*this, w, *ClientDataSet5, *DBGrid4, *ClientDataSet3, *StaticText1,
                      fila, [this] { BorraResultadosFrontales(); }, [this, &w] {
                        DibujaSoldadura(w, *ImageELUN1, false);
                        DibujaTensionesNormales(w, true, *ImageELUN2, N, My);
                        DibujaTensionesCordones(w, true, *ImageELUN3, Vz);
                      });
}

void TFrameUnionesSoldFr::ToolButtonLT4Click() {
  if (!SoldaduraLateral) return;
  if (CordonesLateralesSinAplicar()) ToolButton8Click();
  TSoldaduraLat& w = *SoldaduraLateral;
  // The flange ordinates as their edits show them: a text that is no number is refused here.
  const auto cotas = lee_o_borra([this] { BorraResultadosLaterales(); }, [this] {
    const auto lee = [](ui::LabeledEdit& e) {
      return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption),
                           ui::Admite::cualquiera(kCotaSoldadura));
    };
    return std::pair{lee(*LabeledEdit1), lee(*LabeledEdit3)};
  });
  if (cotas.first != w.zTF || cotas.second != w.zBF) {
    w.zTF = cotas.first;
    w.zBF = cotas.second;
    w.CalculaGeometria();
  }
  // Normal stress at fraction t of seam i: the moment's and the axial force's stress across the
  // seam (the shear force's is its own column).
  auto sigma = [this, &w](int i, double t) { return w.TensionTransversal(i, t, N, My); };
  auto fila = [this, &w, &sigma](int i) {
    FilaCordon r;
    r.sigma_inicio = sigma(i, 0.0);
    r.sigma_fin = sigma(i, 1.0);
    r.tau = w.TensionCordon(i, Vz);
    r.z_critica = w.z0[i];
    r.von_mises =
        w.CompruebaCordon(i, N, My, Vz, r.z_critica, r.sigma_perp, r.tau_perp, r.tau_par);
    return r;
  };
  // The pictures show what the rows list: the seams in side view, then each seam's Sigma and Tau
  // along it.
  comprueba_soldadura(*this, w, *ClientDataSetLT5, *DBGridLT5, *ClientDataSetLT3,
                      *StaticTextLT1, fila, [this] { BorraResultadosLaterales(); }, [this, &w] {
                        DibujaVista(w, *ImageELUNLT1);
                        DiagramaSigmaLateral =
                            DibujaTensionesTransversales(w, *ImageELUNLT2, N, My);
                        DiagramaTauLateral = DibujaTensionesCortantes(w, *ImageELUNLT3, Vz);
                      });
}

}  // namespace joints
