#pragma once
// The company check of the portal's login: reads company record 1 into PAR,
// copies the operations flags into DCT::USAOPERACIONES/DCT::OPERACOBLIGA and
// fills the settings that must never be blank (quantity picture, logo path,
// default sale price). The record is written back only when one of them was
// filled in, and only over the row as it was read, so another workstation's
// change is never overwritten. False, after telling the user, when the record
// could not be read or written.
namespace portal {
bool LeeEmpresaLogin();
}
