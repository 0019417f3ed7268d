// The welded-joint frame's edits not applied: a copy of each seam table (and of the lateral
// page's flange ordinates) as the frame last filled it from its weld object, and whether what the
// page shows now differs from it. The host window asks about them before it closes.

#include "joints/ventanas/marco_soldadas.hpp"
#include "ui/dataset.hpp"

namespace joints {

void TFrameUnionesSoldFr::RecuerdaCordonesFrontales() {
  CordonesFrontalesMostrados = ClientDataSet1->Data();
}

void TFrameUnionesSoldFr::RecuerdaCordonesLaterales() {
  CordonesLateralesMostrados = ClientDataSetLat1->Data();
  CotaSuperiorMostrada = LabeledEdit1->Text;
  CotaInferiorMostrada = LabeledEdit3->Text;
}

bool TFrameUnionesSoldFr::CordonesFrontalesSinAplicar() const {
  return ui::registros_cambiados(*ClientDataSet1, CordonesFrontalesMostrados);
}

bool TFrameUnionesSoldFr::CordonesLateralesSinAplicar() const {
  return ui::registros_cambiados(*ClientDataSetLat1, CordonesLateralesMostrados) ||
         LabeledEdit1->Text != CotaSuperiorMostrada || LabeledEdit3->Text != CotaInferiorMostrada;
}

}  // namespace joints
